#pragma once

#include <QUrl>

namespace varnoli::platform {

// True for a URL that plays without the network: a local file, the device's
// own media library, or a server on this machine.
bool isOfflineURL(const QUrl& url);

}  // namespace varnoli::platform
