#include "platform/DownloadManager.h"

#include "base/ServiceContext.h"

#include "platform/LibraryPaths.h"
#include "platform/Url.h"
#include "platform/http/HttpClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace varnoli::platform {

DownloadManager& DownloadManager::shared() {
    return service<DownloadManager>();
}

std::unique_ptr<DownloadManager> DownloadManager::makeDefault() {
    // Made first, so its transfers outlive the manager's tasks at teardown.
    HttpClient::shared();
    return std::make_unique<DownloadManager>(LibraryPaths::downloadsFolder());
}

DownloadManager::DownloadManager(const QString& folder, QObject* parent) : QObject(parent), folder_(folder) {}

DownloadManager::~DownloadManager() = default;

std::optional<QString> DownloadManager::download(const QUrl& url, const QString& fileName,
                                                 DownloadTask::ProgressHandler progress,
                                                 DownloadTask::CompletionHandler completion,
                                                 DownloadTask::CompletionHandler settled) {
    if (!url.isValid() || url.isEmpty() || !isSafeFileName(fileName)) {
        return std::nullopt;
    }
    if (isDownloadInProgress(fileName) || !QDir().mkpath(folder_)) {
        return std::nullopt;
    }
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

void DownloadManager::finish(DownloadTask* task) {
    const DownloadResult result = task->conclude();
    // Gone from the table first, so whoever hears of the end sees it ended.
    ongoing_.remove(task->key());
    const auto settled = std::move(task->settledHandler_);
    const auto completion = std::move(task->completionHandler_);
    task->progressHandler_ = {};
    task->reply_->deleteLater();
    task->reply_ = nullptr;
    task->deleteLater();
    if (settled) {
        settled(result);
    }
    if (completion) {
        completion(result);
    }
}

}  // namespace varnoli::platform
