/*
 * Keeps replies in one hash keyed by URL, with every access under a mutex. Entries never expire
 * and only leave through removeAllCachedResponses.
 */
#include "platform/UrlCache.h"

#include "base/ServiceContext.h"

namespace varnoli::platform {

UrlCache& UrlCache::shared() {
    return service<UrlCache>();
}

std::unique_ptr<UrlCache> UrlCache::makeDefault() {
    return std::unique_ptr<UrlCache>(new UrlCache);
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
    // Returns a copy, so the caller keeps it past the lock and past a later replacement.
    return *it;
}

void UrlCache::removeAllCachedResponses() {
    QMutexLocker lock(&mutex_);
    replies_.clear();
}

}  // namespace varnoli::platform
