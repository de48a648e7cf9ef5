#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;
class QSaveFile;

namespace varnoli::platform {

struct DownloadError {
    enum class Kind {
        Http,       // the server answered with an error status; nothing was written
        Transport,  // the connection failed, dropped or timed out
        Cancelled,
        File,  // the file could not be written
    };
    Kind kind = Kind::Transport;
    int status = 0;  // the HTTP status, for Http
    QString description;
};

// The downloaded file's path, or why there is none.
using DownloadResult = std::expected<QString, DownloadError>;

// One running download, owned by the download manager and found there by its
// key. Whoever shows the download may replace its progress and completion
// handlers; only the last ones installed are called, on the GUI thread. A
// QPointer to the task empties once the manager lets it go.
class DownloadTask : public QObject {
    Q_OBJECT

public:
    using ProgressHandler = std::function<void(double fraction)>;
    using CompletionHandler = std::function<void(const DownloadResult& result)>;

    ~DownloadTask() override;

    QString key() const { return key_; }
    QUrl url() const { return url_; }
    // The last fraction reported, from 0 to 1.
    double progress() const { return progress_; }

    void setProgressHandler(ProgressHandler handler) { progressHandler_ = std::move(handler); }
    void setCompletionHandler(CompletionHandler handler) { completionHandler_ = std::move(handler); }

    // Stops the download; it ends with a Cancelled error.
    void cancel();

private:
    friend class DownloadManager;

    DownloadTask(QString key, QUrl url, QString filePath, QObject* parent);
    void start(QNetworkReply* reply);
    void receive();
    // Opens the file owner-only; on failure keeps the reason in fileError_.
    bool openFile();
    DownloadResult conclude();
    bool statusIsError() const;
    bool endedEarly() const;

    QString key_;
    QUrl url_;
    QString filePath_;
    double progress_ = 0;
    qint64 received_ = 0;
    bool cancelled_ = false;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<QSaveFile> file_;
    std::optional<QString> fileError_;
    ProgressHandler progressHandler_;
    CompletionHandler completionHandler_;
    CompletionHandler settledHandler_;
};

}  // namespace varnoli::platform
