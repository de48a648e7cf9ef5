#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
// key. It tells the handlers it was started with, and besides them any number
// of observers: whoever shows the download follows it with one observer per
// context object, dropped once that object is destroyed or it stops
// following. Everything is told on the GUI thread. A QPointer to the task
// empties once the manager lets it go.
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

    // Tells `progress` of every later fraction and `completion` of the end,
    // after the download's own handlers, while `context` lives. One observer
    // per context: a second call replaces the first.
    void addObserver(const QObject& context, ProgressHandler progress, CompletionHandler completion);
    // Tells `context`'s observer nothing more.
    void removeObserver(const QObject& context);

    // Stops the download; it ends with a Cancelled error.
    void cancel();

private:
    friend class DownloadManager;

    struct Observer {
        quint64 id;
        // Identifies the observer's context, also once that is gone.
        const QObject* owner;
        QPointer<const QObject> context;
        ProgressHandler progress;
        CompletionHandler completion;
    };

    DownloadTask(QString key, QUrl url, QString filePath, QObject* parent);
    void start(QNetworkReply* reply);
    void receive();
    // Starts sending what was written since the last call to the disk once
    // there is enough of it, so the closing sync has less left to write.
    // False when the file refused what it held.
    bool writeBack();
    // Writes out what the file still holds and waits until the disk has it;
    // the reason when either fails.
    std::optional<QString> syncToDisk();
    // Opens the file owner-only; on failure keeps the reason in fileError_.
    bool openFile();
    DownloadResult conclude();
    void reportProgress();
    // The settled handler first, then the completion handler, then the observers.
    void reportEnd(const DownloadResult& result);
    // Calls `handler` of each observer there is now, with `value`, unless
    // the observer has gone by the time its turn comes.
    template <class Handler, class Value>
    void tellObservers(Handler Observer::*handler, const Value& value);
    bool statusIsError() const;
    bool endedEarly() const;

    QString key_;
    QUrl url_;
    QString filePath_;
    double progress_ = 0;
    qint64 received_ = 0;
    qint64 writtenBack_ = 0;
    bool cancelled_ = false;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<QSaveFile> file_;
    std::optional<QString> fileError_;
    ProgressHandler progressHandler_;
    CompletionHandler completionHandler_;
    CompletionHandler settledHandler_;
    std::vector<Observer> observers_;
    quint64 lastObserverId_ = 0;
};

}  // namespace varnoli::platform
