/*
 * Judges a URL offline by its scheme (local file or media library) or a loopback host name.
 */
#include "platform/media/OfflineUrl.h"

namespace varnoli::platform {

bool isOfflineURL(const QUrl& url) {
    if (url.isLocalFile() || url.scheme() == u"ipod-library") {
        return true;
    }
    const QString host = url.host();
    return host == u"localhost" || host == u"127.0.0.1";
}

}  // namespace varnoli::platform
