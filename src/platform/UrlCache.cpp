#include "platform/UrlCache.h"

namespace varnoli::platform {

UrlCache& UrlCache::shared() {
    static UrlCache cache;
    return cache;
}

void UrlCache::storeCachedResponse(const QUrl& url, HttpReply reply) {
    QMutexLocker lock(&mutex_);
    replies_.insert(url, std::move(reply));
}

std::optional<HttpReply> UrlCache::cachedResponse(const QUrl& url) const {
    QMutexLocker lock(&mutex_);
    const auto it = replies_.constFind(url);
    if (it == replies_.cend()) {
        return std::nullopt;
    }
    return *it;
}

void UrlCache::removeAllCachedResponses() {
    QMutexLocker lock(&mutex_);
    replies_.clear();
}

}  // namespace varnoli::platform
