#include "screens/web-view/WebPagePolicy.h"

#include "platform/Url.h"

#include <algorithm>

namespace varnoli {

WebPagePolicy::WebPagePolicy(const QUrl& page, const std::optional<QString>& returnAddress,
                             const QStringList& allowedHosts) {
    origins_ << originOf(page);
    // An empty or broken address would match the text of any URL that is not valid.
    if (const std::optional<QUrl> back = returnAddress ? platform::makeUrl(*returnAddress) : std::nullopt) {
        returnAddress_ = *returnAddress;
        if (isWebUrl(*back)) {
            origins_ << originOf(*back);
        }
    }
    for (const QString& host : allowedHosts) {
        if (!host.trimmed().isEmpty()) {
            allowedHosts_ << host.trimmed().toLower();
        }
    }
}

bool WebPagePolicy::isWebUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

WebPagePolicy::Origin WebPagePolicy::originOf(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return {scheme, url.host().toLower(), url.port(scheme == QLatin1String("https") ? 443 : 80)};
}

WebPagePolicy::Decision WebPagePolicy::decide(const QUrl& url, bool isMainFrame) const {
    // The return address may be the host app's own scheme, so it is matched
    // before anything that is not a web page is refused.
    if (isMainFrame && returnAddress_ && url.toString(QUrl::FullyEncoded) == *returnAddress_) {
        return Decision::returnToLibrary;
    }
    if (!isWebUrl(url)) {
        return Decision::refuse;
    }
    if (!isMainFrame) {
        return Decision::follow;
    }
    const bool known = origins_.contains(originOf(url)) || allowedHosts_.contains(url.host().toLower());
    return known ? Decision::follow : Decision::refuse;
}

}  // namespace varnoli
