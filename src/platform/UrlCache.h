#pragma once

#include "platform/http/HttpTypes.h"

#include <QHash>
#include <QMutex>
#include <QUrl>

#include <memory>
#include <optional>

namespace varnoli::platform {

// The process's one store of replies by URL. Requests that want a reply kept
// put it here themselves; the HTTP client never reads it. Safe from any thread.
class UrlCache {
public:
    static UrlCache& shared();
    static std::unique_ptr<UrlCache> makeDefault();

    // Keeps `reply` for `url`, replacing what was kept for it before.
    void storeCachedResponse(const QUrl& url, HttpReply reply);
    std::optional<HttpReply> cachedResponse(const QUrl& url) const;
    void removeAllCachedResponses();

private:
    UrlCache() = default;

    mutable QMutex mutex_;
    QHash<QUrl, HttpReply> replies_;
};

}  // namespace varnoli::platform
