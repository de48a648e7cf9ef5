#include "platform/DownloadTask.h"

#include "platform/OwnerOnly.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QVarLengthArray>

#include <algorithm>
#include <cerrno>
#include <utility>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif
#include <unistd.h>

namespace varnoli::platform {

namespace {

// Large enough for the disk to get big writes, small enough that the tail
// left for the closing sync is short.
constexpr qint64 kWriteBackBytes = 4 * 1024 * 1024;

}  // namespace

DownloadTask::DownloadTask(QString key, QUrl url, QString filePath, QObject* parent)
    : QObject(parent), key_(std::move(key)), url_(std::move(url)), filePath_(std::move(filePath)) {}

DownloadTask::~DownloadTask() {
    if (reply_ != nullptr) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void DownloadTask::start(QNetworkReply* reply) {
    reply_ = reply;
    connect(reply, &QNetworkReply::readyRead, this, &DownloadTask::receive);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // A cancelled download tells nothing more, not even the abort's last count.
        if (total <= 0 || statusIsError() || cancelled_) {
            return;
        }
        progress_ = double(received) / double(total);
        reportProgress();
    });
}

void DownloadTask::addObserver(const QObject& context, ProgressHandler progress,
                               CompletionHandler completion) {
    std::erase_if(observers_, [&context](const Observer& observer) {
        return observer.owner == &context || observer.context == nullptr;
    });
    observers_.push_back({++lastObserverId_, &context, &context, std::move(progress), std::move(completion)});
}

void DownloadTask::removeObserver(const QObject& context) {
    std::erase_if(observers_, [&context](const Observer& observer) { return observer.owner == &context; });
}

template <class Handler, class Value>
void DownloadTask::tellObservers(Handler Observer::*handler, const Value& value) {
    QVarLengthArray<quint64, 4> ids;
    for (const Observer& observer : observers_) {
        ids.append(observer.id);
    }
    for (const quint64 id : ids) {
        const auto found = std::ranges::find(observers_, id, &Observer::id);
        if (found == observers_.end() || found->context == nullptr) {
            continue;
        }
        // A copy: the call may remove its own observer.
        const Handler call = (*found).*handler;
        if (call) {
            call(value);
        }
    }
}

void DownloadTask::reportProgress() {
    // A copy: the handler may cancel its own download, whose end drops it.
    if (const ProgressHandler progress = progressHandler_) {
        progress(progress_);
    }
    tellObservers(&Observer::progress, progress_);
}

void DownloadTask::reportEnd(const DownloadResult& result) {
    // Everyone hears of the end once, and nothing after it.
    const CompletionHandler settled = std::exchange(settledHandler_, {});
    const CompletionHandler completion = std::exchange(completionHandler_, {});
    progressHandler_ = {};
    if (settled) {
        settled(result);
    }
    if (completion) {
        completion(result);
    }
    tellObservers(&Observer::completion, result);
    observers_.clear();
}

bool DownloadTask::statusIsError() const {
    if (reply_ == nullptr) {
        return false;
    }
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && (status.toInt() < 200 || status.toInt() >= 300);
}

void DownloadTask::receive() {
    if (reply_ == nullptr) {
        return;
    }
    const QByteArray chunk = reply_->readAll();
    // An error page is read and dropped, never written.
    if (statusIsError() || fileError_ || cancelled_) {
        return;
    }
    if (file_ == nullptr && !openFile()) {
        reply_->abort();
        return;
    }
    if (file_->write(chunk) == chunk.size()) {
        received_ += chunk.size();
        if (writeBack()) {
            return;
        }
    }
    fileError_ = file_->errorString();
    reply_->abort();
}

bool DownloadTask::writeBack() {
    if (received_ - writtenBack_ < kWriteBackBytes) {
        return true;
    }
    if (!file_->flush()) {
        return false;
    }
#ifdef Q_OS_LINUX
    // Only starts the writing and does not wait for it; syncToDisk() at the
    // end decides that the file is whole on disk.
    ::sync_file_range(file_->handle(), writtenBack_, received_ - writtenBack_, SYNC_FILE_RANGE_WRITE);
#endif
    writtenBack_ = received_;
    return true;
}

std::optional<QString> DownloadTask::syncToDisk() {
    // QSaveFile's commit neither checks its last flush nor its sync, so a
    // tail the disk refused would still take the file's name.
    if (!file_->flush()) {
        return file_->errorString();
    }
    if (::fdatasync(file_->handle()) != 0) {
        return qt_error_string(errno);
    }
    return std::nullopt;
}

bool DownloadTask::openFile() {
    file_ = std::make_unique<QSaveFile>(filePath_);
    if (!openOwnerOnly(*file_)) {
        fileError_ = file_->errorString();
        return false;
    }
    return true;
}

bool DownloadTask::endedEarly() const {
    // A connection that drops mid-body is not always reported as an error, so
    // hold the body against the length the server announced (when the body
    // arrives as sent, not re-encoded).
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply_->rawHeader("Content-Encoding").trimmed().toLower();
    const bool asSent = encoding.isEmpty() || encoding == "identity";
    return asSent && length.isValid() && received_ < length.toLongLong();
}

void DownloadTask::cancel() {
    if (cancelled_ || reply_ == nullptr) {
        return;
    }
    cancelled_ = true;
    reply_->abort();
}

DownloadResult DownloadTask::conclude() {
    const auto fail = [this](DownloadError error) -> DownloadResult {
        if (file_ != nullptr) {
            file_->cancelWriting();
            file_->commit();  // with writing cancelled, this only drops the temporary file
        }
        return std::unexpected(std::move(error));
    };
    if (cancelled_) {
        return fail({DownloadError::Kind::Cancelled, 0, QStringLiteral("The download was cancelled.")});
    }
    if (fileError_) {
        return fail({DownloadError::Kind::File, 0, *fileError_});
    }
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (statusIsError()) {
        const int code = status.toInt();
        return fail({DownloadError::Kind::Http, code,
                     QStringLiteral("The server answered with status %1.").arg(code)});
    }
    if (reply_->error() != QNetworkReply::NoError) {
        // Transfer timeouts surface as a cancellation we did not ask for.
        const QString description = reply_->error() == QNetworkReply::OperationCanceledError
                                        ? QStringLiteral("The download timed out.")
                                        : reply_->errorString();
        return fail({DownloadError::Kind::Transport, 0, description});
    }
    receive();
    if (fileError_) {
        return fail({DownloadError::Kind::File, 0, *fileError_});
    }
    if (endedEarly()) {
        return fail({DownloadError::Kind::Transport, 0,
                     QStringLiteral("The connection closed before the whole file arrived.")});
    }
    // An empty body is still a file.
    if (file_ == nullptr && !openFile()) {
        return fail({DownloadError::Kind::File, 0, *fileError_});
    }
    if (const std::optional<QString> unsynced = syncToDisk()) {
        return fail({DownloadError::Kind::File, 0, *unsynced});
    }
    if (!file_->commit()) {
        return std::unexpected(DownloadError{DownloadError::Kind::File, 0, file_->errorString()});
    }
    progress_ = 1;
    return filePath_;
}

}  // namespace varnoli::platform
