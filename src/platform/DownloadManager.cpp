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
// beside its file, and a process killed mid-download leaves that behind. The
// first group is the name of the download the file belongs to.
const QRegularExpression& temporaryFileName() {
    static const QRegularExpression pattern(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    return pattern;
}

}  // namespace

DownloadManager& DownloadManager::shared() {
    return service<DownloadManager>();
}

std::unique_ptr<DownloadManager> DownloadManager::makeDefault() {
    // Made first, so its transfers outlive the manager's tasks at teardown.
    HttpClient::shared();
    return std::make_unique<DownloadManager>(LibraryPaths::downloadsFolder());
}

DownloadManager::DownloadManager(const QString& folder, QObject* parent) : QObject(parent), folder_(folder) {
    // Nothing runs yet, so whatever temporary file is there was left by an earlier run.
    removeStrayTemporaryFiles();
}

DownloadManager::~DownloadManager() = default;

std::optional<QString> DownloadManager::download(const QUrl& url, const QString& fileName,
                                                 DownloadTask::ProgressHandler progress,
                                                 DownloadTask::CompletionHandler completion,
                                                 DownloadTask::CompletionHandler settled) {
    // One shaped like a temporary file would be taken for one and removed.
    if (!url.isValid() || url.isEmpty() || !isSafeFileName(fileName) ||
        temporaryFileName().match(fileName).hasMatch()) {
        return std::nullopt;
    }
    if (isDownloadInProgress(fileName) || !makeOwnerOnlyFolder(folder_)) {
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

bool DownloadManager::isRunningDownloadsTemporaryFile(const QString& fileName) const {
    const QRegularExpressionMatch temporary = temporaryFileName().match(fileName);
    return temporary.hasMatch() && isDownloadInProgress(temporary.captured(1));
}

void DownloadManager::removeStrayTemporaryFiles() {
    removeFilesWhere([this](const QString& fileName) {
        return temporaryFileName().match(fileName).hasMatch() && !isRunningDownloadsTemporaryFile(fileName);
    });
}

QStringList DownloadManager::removeAllFiles(const QSet<QString>& recordedNames) {
    // Only the folder's own last step counts: a link further up moves the
    // library's whole folder, which stays the library's.
    const bool linked = QFileInfo(folder_).isSymLink();
    qsizetype left = 0;
    QStringList stayed = removeFilesWhere([&](const QString& fileName) {
        if (isRunningDownloadsTemporaryFile(fileName)) {
            return false;
        }
        if (!linked || recordedNames.contains(fileName) || temporaryFileName().match(fileName).hasMatch()) {
            return true;
        }
        ++left;
        return false;
    });
    if (left > 0) {
        stayed << QStringLiteral(
                      "The downloads folder %1 is a link, so only recorded downloads and temporary "
                      "files were removed; other entries left: %2")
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
    task->reply_->deleteLater();
    task->reply_ = nullptr;
    task->deleteLater();
    task->reportEnd(result);
}

}  // namespace varnoli::platform
