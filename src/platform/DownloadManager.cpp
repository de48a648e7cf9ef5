#include "platform/DownloadManager.h"

#include "base/ServiceContext.h"

#include "platform/LibraryPaths.h"
#include "platform/OwnerOnly.h"
#include "platform/Url.h"
#include "platform/http/HttpClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace varnoli::platform {

namespace {

// A download writes through a QSaveFile. Where the system cannot give it an
// unnamed temporary file, it writes "<name>.XXXXXX" (six letters or digits)
// beside its file, and a process killed mid-download leaves that behind.
// The name of the download whose temporary file `fileName` would be, or
// nothing when it is not shaped like one.
std::optional<QString> downloadOfTemporaryFile(const QString& fileName) {
    static const QRegularExpression pattern(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch temporary = pattern.match(fileName);
    return temporary.hasMatch() ? std::optional(temporary.captured(1)) : std::nullopt;
}

}  // namespace

DownloadManager& DownloadManager::shared() {
    return service<DownloadManager>();
}

std::unique_ptr<DownloadManager> DownloadManager::makeDefault() {
    // Made first, so its transfers outlive the manager's tasks at teardown.
    HttpClient::shared();
    return std::make_unique<DownloadManager>(LibraryPaths::downloadsFolder(),
                                             LibraryPaths::downloadsInFlightFolder());
}

DownloadManager::DownloadManager(const QString& folder, const QString& inFlightFolder, QObject* parent)
    : QObject(parent), folder_(folder), inFlight_(inFlightFolder) {
    // Nothing runs yet, so whatever temporary file is there was left by an earlier run.
    leftAtStart_ = removeStrayTemporaryFiles();
}

DownloadManager::~DownloadManager() = default;

std::optional<QString> DownloadManager::download(const QUrl& url, const QString& fileName,
                                                 DownloadTask::ProgressHandler progress,
                                                 DownloadTask::CompletionHandler completion,
                                                 DownloadTask::CompletionHandler settled) {
    // One shaped like a temporary file would be taken for one and removed.
    if (!url.isValid() || url.isEmpty() || !isSafeFileName(fileName) || downloadOfTemporaryFile(fileName)) {
        return std::nullopt;
    }
    if (isDownloadInProgress(fileName) || !makeOwnerOnlyFolderUnlessLinked(folder_)) {
        return std::nullopt;
    }
    // Noted before anything is written. Without the note a temporary file a
    // kill leaves in a linked folder stays, as the user's would: the safe side.
    inFlight_.note(fileName);
    auto* task = new DownloadTask(fileName, url, filePath(fileName), this);
    task->progressHandler_ = std::move(progress);
    task->completionHandler_ = std::move(completion);
    task->settledHandler_ = std::move(settled);
    ongoing_.insert(fileName, task);

    QNetworkRequest request(url);
    request.setTransferTimeout(int(HttpClient::shared().timeout().count()));
    QNetworkReply* reply = HttpClient::shared().networkAccessManager().get(request);
    reply->setReadBufferSize(kReadBufferBytes);
    task->start(reply);
    connect(reply, &QNetworkReply::finished, task, [this, task] { finish(task); });
    return fileName;
}

void DownloadManager::cancel(const QString& key) {
    if (DownloadTask* task = ongoingDownload(key)) {
        task->cancel();
    }
}

QStringList DownloadManager::removeStrayTemporaryFiles() {
    return sweep(Sweep::strayTemporaryFiles, {});
}

QStringList DownloadManager::removeAllFiles(const QSet<QString>& recordedNames) {
    return sweep(Sweep::allFiles, recordedNames);
}

QStringList DownloadManager::sweep(Sweep what, const QSet<QString>& recordedNames) {
    // Only the folder's own last step counts: a link further up moves the
    // library's whole folder, which stays the library's.
    const bool linked = QFileInfo(folder_).isSymLink();
    qsizetype left = 0;
    QStringList stayed = removeFilesWhere([&](const QString& fileName) {
        // A running download's temporary file is spared; the stray sweep takes nothing else.
        const std::optional<QString> temporaryOf = downloadOfTemporaryFile(fileName);
        if (temporaryOf ? isDownloadInProgress(*temporaryOf) : what == Sweep::strayTemporaryFiles) {
            return false;
        }
        if (!linked || recordedNames.contains(fileName) || (temporaryOf && inFlight_.isNoted(*temporaryOf))) {
            return true;
        }
        ++left;
        return false;
    });
    // What the other noted downloads wrote has just gone, or went when they settled.
    inFlight_.keepOnly(QSet<QString>(ongoing_.keyBegin(), ongoing_.keyEnd()));
    if (left > 0) {
        stayed << QStringLiteral(
                      "The downloads folder %1 is a link, so only the files the library knows as its own "
                      "were removed; entries it cannot tell from the user's were left: %2")
                      .arg(folder_)
                      .arg(left);
    }
    return stayed;
}

QStringList DownloadManager::removeFilesWhere(const std::function<bool(const QString&)>& wanted) const {
    QStringList stayed;
    const QFileInfoList entries =
        QDir(folder_).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (!wanted(entry.fileName())) {
            continue;
        }
        if (!isPlainFile(entry.filePath())) {
            stayed << QStringLiteral("Not removing a download that is not a regular file: ") +
                          entry.filePath();
            continue;
        }
        if (QFile file(entry.filePath()); !file.remove()) {
            stayed << file.errorString();
        }
    }
    return stayed;
}

void DownloadManager::finish(DownloadTask* task) {
    const DownloadResult result = task->conclude();
    // Gone from the table first, so whoever hears of the end sees it ended.
    ongoing_.remove(task->key());
    inFlight_.drop(task->key());
    task->reply_->deleteLater();
    task->reply_ = nullptr;
    task->deleteLater();
    task->reportEnd(result);
}

}  // namespace varnoli::platform
