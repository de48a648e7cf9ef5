#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace varnoli {

// Where the operator's web page may go. A main-frame navigation to the
// return address (as exact text, whatever its scheme) hands control back to
// the library; other main-frame navigations are followed only over http(s) to the origin of the
// page or of the return address, or to an allowed host. Frames inside the
// page load only over http(s).
class WebPagePolicy {
public:
    enum class Decision { follow, refuse, returnToLibrary };

    // A return address that makes no valid URL is no return address.
    WebPagePolicy(const QUrl& page, const std::optional<QString>& returnAddress,
                  const QStringList& allowedHosts);

    Decision decide(const QUrl& url, bool isMainFrame) const;

    static bool isWebUrl(const QUrl& url);

private:
    struct Origin {
        QString scheme;
        QString host;
        int port;
        bool operator==(const Origin&) const = default;
    };
    static Origin originOf(const QUrl& url);

    std::optional<QString> returnAddress_;
    QList<Origin> origins_;
    QStringList allowedHosts_;
};

}  // namespace varnoli
