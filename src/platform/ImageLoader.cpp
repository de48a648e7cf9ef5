/*
 * Loads pictures by URL from a memory cache, then a disk cache whose files are named by the SHA-1
 * of the URL, then the network. Requests for the same URL share one fetch: waiting_ holds each
 * key's waiters until finished() fills the memory cache and delivers to them all. Each requester
 * has at most one ticket, and a newer request or the requester's destruction drops its delivery
 * without stopping the fetch. Disk reads, decoding and cache writes run on the global thread pool,
 * and their results are posted back to the main queue before shared state is touched.
 */
#include "platform/ImageLoader.h"

#include "base/ServiceContext.h"

#include "platform/LibraryPaths.h"
#include "platform/MainQueue.h"
#include "platform/OwnerOnly.h"
#include "platform/http/HttpClient.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QThreadPool>

namespace varnoli::platform {

namespace {

ImageLoader::Result decode(const QByteArray& bytes) {
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        return std::unexpected(QStringLiteral("The data is not a picture."));
    }
    return image;
}

}  // namespace

ImageLoader& ImageLoader::shared() {
    return service<ImageLoader>();
}

std::unique_ptr<ImageLoader> ImageLoader::makeDefault() {
    // Made first, so the transfers it waits on outlive it at teardown.
    HttpClient::shared();
    return std::make_unique<ImageLoader>(
        QDir(LibraryPaths::cacheFolder()).filePath(QStringLiteral("Images")));
}

ImageLoader::ImageLoader(const QString& diskFolder, qint64 memoryBytes, QObject* parent)
    : QObject(parent), folder_(diskFolder) {
    // The cost is in bytes, because finished() inserts each image with its size in bytes as its
    // cost, so memoryBytes bounds the total.
    memory_.setMaxCost(memoryBytes);
}

ImageLoader::~ImageLoader() {
    for (const Ticket& ticket : std::as_const(tickets_)) {
        disconnect(ticket.requesterGone);
    }
}

QString ImageLoader::diskPath(const QString& key) const {
    // Any key becomes a 40-character hexadecimal name, so URLs with slashes or queries map to flat
    // file names of fixed length.
    return folder_ + u'/' +
           QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
}

void ImageLoader::cancel(const QObject* requester) {
    const auto it = tickets_.find(requester);
    if (it == tickets_.end()) {
        return;
    }
    disconnect(it->requesterGone);
    const quint64 id = it->id;
    tickets_.erase(it);
    // The fetch itself goes on and fills the cache; only this requester's delivery is dropped.
    for (auto& waiters : waiting_) {
        // Removing by ticket id drops only this requester's waiter. The key stays in waiting_,
        // even with no waiters left, so no second fetch starts and finished() still caches the
        // result.
        std::erase_if(waiters, [id](const Waiter& waiter) { return waiter.ticket == id; });
    }
}

void ImageLoader::setImage(const QObject* requester, const std::optional<QUrl>& url, Show show,
                           const QImage& placeholder, Completion completion) {
    if (requester == nullptr) {
        return;
    }
    // Cancelling first means a reused requester only ever shows the picture from its latest call.
    cancel(requester);
    // A missing, invalid or empty URL shows the placeholder at once and completes with an error;
    // nothing is fetched.
    if (!url || !url->isValid() || url->isEmpty()) {
        show(placeholder);
        if (completion) {
            completion(std::unexpected(QStringLiteral("No picture address.")));
        }
        return;
    }
    const QString key = url->toString(QUrl::FullyEncoded);
    if (const QImage* cached = memory_.object(key)) {
        show(*cached);
        if (completion) {
            completion(*cached);
        }
        return;
    }
    show(placeholder);
    const quint64 id = nextTicket_++;
    Ticket ticket{id,
                  connect(requester, &QObject::destroyed, this, [this, requester] { cancel(requester); })};
    tickets_.insert(requester, ticket);
    const bool started = waiting_.contains(key);
    waiting_[key].push_back({id, [this, requester, id, show = std::move(show),
                                  completion = std::move(completion)](const Result& result) {
                                 const auto it = tickets_.find(requester);
                                 // The ticket id check means a requester that has made a newer
                                 // request since gets only the newer picture.
                                 if (it == tickets_.end() || it->id != id) {
                                     return;
                                 }
                                 disconnect(it->requesterGone);
                                 tickets_.erase(it);
                                 if (result) {
                                     show(*result);
                                 }
                                 if (completion) {
                                     completion(result);
                                 }
                             }});
    if (!started) {
        fetch(key, *url);
    }
}

void ImageLoader::load(const QUrl& url, Completion completion) {
    const QString key = url.toString(QUrl::FullyEncoded);
    if (const QImage* cached = memory_.object(key)) {
        if (completion) {
            completion(*cached);
        }
        return;
    }
    const bool started = waiting_.contains(key);
    waiting_[key].push_back({0, std::move(completion)});
    if (!started) {
        fetch(key, url);
    }
}

void ImageLoader::fetch(const QString& key, const QUrl& url) {
    const QString path = diskPath(key);
    // Only existence is checked here. Reading and decoding happen on a pool thread, so the GUI
    // thread does not wait on the disk.
    if (!QFile::exists(path)) {
        fetchFromNetwork(key, url);
        return;
    }
    // The pool task carries only a QPointer, checked in the posted callback, so a loader destroyed
    // before the read ends is never touched.
    QPointer<ImageLoader> self(this);
    QThreadPool::globalInstance()->start([self, key, url, path] {
        QFile file(path);
        std::optional<Result> result;
        if (file.open(QIODevice::ReadOnly)) {
            if (Result decoded = decode(file.readAll())) {
                result = std::move(decoded);
            }
        }
        MainQueue::post([self, key, url, result = std::move(result)] {
            if (self == nullptr) {
                return;
            }
            // A damaged cache file is fetched again.
            if (result) {
                self->finished(key, *result);
            } else {
                self->fetchFromNetwork(key, url);
            }
        });
    });
}

void ImageLoader::fetchFromNetwork(const QString& key, const QUrl& url) {
    QPointer<ImageLoader> self(this);
    const QString path = diskPath(key);
    const QString folder = folder_;
    HttpRequest request;
    request.url = url;
    HttpClient::shared().send(
        std::move(request),
        [self, key, path, folder](HttpReply reply, std::optional<HttpError> transportError) {
            if (transportError) {
                self->finished(key, std::unexpected(transportError->description));
                return;
            }
            if (reply.status < 200 || reply.status >= 300) {
                self->finished(
                    key,
                    std::unexpected(QStringLiteral("The server answered with status %1.").arg(reply.status)));
                return;
            }
            QThreadPool::globalInstance()->start([self, key, path, folder, body = std::move(reply.body)] {
                Result result = decode(body);
                // Only bytes that decode are written, so the disk cache holds no error pages; a
                // failed disk write still delivers the decoded image.
                if (result && makeOwnerOnlyFolder(folder)) {
                    QSaveFile file(path);
                    if (openOwnerOnly(file) && file.write(body) == body.size()) {
                        file.commit();
                    }
                }
                MainQueue::post([self, key, result = std::move(result)] {
                    if (self != nullptr) {
                        self->finished(key, result);
                    }
                });
            });
        },
        this);
}

void ImageLoader::finished(const QString& key, const Result& result) {
    if (result) {
        // The cost is at least 1, so an image with zero bytes still counts. The cache owns the new
        // copy.
        memory_.insert(key, new QImage(*result), qMax<qsizetype>(1, result->sizeInBytes()));
    }
    // The waiters are taken out first, so a delivery that asks for the same key again finds the
    // memory cache or starts a fresh fetch, rather than joining the list being delivered.
    const std::vector<Waiter> waiters = waiting_.take(key);
    for (const Waiter& waiter : waiters) {
        if (waiter.deliver) {
            waiter.deliver(result);
        }
    }
}

}  // namespace varnoli::platform
