#pragma once

#include "platform/DownloadTask.h"
#include "platform/DownloadedFiles.h"
#include "platform/DownloadsInFlight.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace varnoli::platform {

// Downloads files into the library's downloads folder, one per name. A
// download writes to a temporary file that takes its name only when the whole
// body has arrived with a success status, so an error page or a broken
// transfer never becomes a file. Its files are owner-only, and so is the
// folder unless it links to one of the user's own.
// Everything it reports arrives on the GUI thread.
class DownloadManager : public QObject {
    Q_OBJECT

public:
    // Read at most this much ahead of the file, so memory stays flat while the
    // transfer runs at the network's pace.
    static constexpr qint64 kReadBufferBytes = 1024 * 1024;

    // The one the library uses, on the library's downloads folder.
    static DownloadManager& shared();
    static std::unique_ptr<DownloadManager> makeDefault();

    // Starts on `folder`, removing the temporary files an earlier run left
    // there. Notes the downloads in flight in `inFlightFolder`, a folder of
    // the library's own outside `folder`.
    DownloadManager(const QString& folder, const QString& inFlightFolder, QObject* parent = nullptr);
    ~DownloadManager() override;

    QString folder() const { return folder_; }
    QString filePath(const QString& fileName) const { return pathInFolder(folder_, fileName); }

    // Starts downloading `url` into the folder as `fileName`, which is also the
    // download's key: for an item, the safe file name of its play URL. Returns
    // the key, or nothing when the name is not a safe file name, is shaped
    // like a temporary file ("<name>.XXXXXX"), or a download under it is
    // running, or the folder cannot be made; then nothing starts and no
    // handler is ever called. `settled` is called exactly once when the
    // download ends, however it ends; it runs before the completion handler,
    // and both before the task's observers hear of the end.
    std::optional<QString> download(const QUrl& url, const QString& fileName,
                                    DownloadTask::ProgressHandler progress,
                                    DownloadTask::CompletionHandler completion,
                                    DownloadTask::CompletionHandler settled = {});

    bool isDownloadInProgress(const QString& key) const { return ongoing_.contains(key); }
    // The running download under `key`, or null.
    DownloadTask* ongoingDownload(const QString& key) const { return ongoing_.value(key); }
    void cancel(const QString& key);

    // What removing the stray temporary files at start reported.
    const QStringList& leftAtStart() const { return leftAtStart_; }

    // The two sweeps below return why each entry that was to go stayed (what
    // is no plain file is never removed), and, for a folder that is itself a
    // link, how many entries were left as possibly the user's. Such a folder
    // may be one of the user's own, with files of theirs beside the
    // downloads, so a name's shape proves nothing there: only a recorded
    // download and the temporary file of a download noted in flight go.

    // Removes the temporary files in the folder that no running download
    // writes: those a download killed with its process left behind.
    QStringList removeStrayTemporaryFiles();
    // Removes every plain file in the folder, whoever named it, but the
    // temporary files running downloads write; in a linked folder, only the
    // files named in `recordedNames` and the stray temporary files of noted
    // downloads.
    QStringList removeAllFiles(const QSet<QString>& recordedNames);

private:
    enum class Sweep { strayTemporaryFiles, allFiles };

    void finish(DownloadTask* task);
    QStringList sweep(Sweep what, const QSet<QString>& recordedNames);
    // Removes the plain files of the folder whose names `wanted` takes, and
    // returns why each other entry it takes stayed.
    QStringList removeFilesWhere(const std::function<bool(const QString& fileName)>& wanted) const;

    QString folder_;
    DownloadsInFlight inFlight_;
    QHash<QString, QPointer<DownloadTask>> ongoing_;
    QStringList leftAtStart_;
};

}  // namespace varnoli::platform
