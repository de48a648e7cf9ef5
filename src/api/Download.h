#pragma once

#include "api/APIServiceCore.h"
#include "models/ContentProtocol.h"

namespace varnoli {

// Where an item downloads from, and the report of a finished download.
class APIServiceCore::Download {
public:
    // (URL text, no error) on success. Without a URL the error, when there
    // is one, says why; a refused item may bring neither. Called once, on the
    // GUI thread.
    using UrlCompletion =
        std::function<void(std::optional<QString> url, std::optional<platform::HttpError> error)>;

    // `name` is the item's play URL text.
    static void getDownloadUrl(const QString& name, UrlCompletion completion,
                               const QObject* context = nullptr);

    // Reports a stored download to the provider's download history. The
    // outcome is only logged.
    template <ContentProtocol Item>
    static void downloadComplet(const Item& item) {
        reportDownload(item.albumID.value_or(QString()), item.contentID, item.contentType);
    }

private:
    static void reportDownload(const QString& albumID, const QString& contentID, const QString& contentType);
};

}  // namespace varnoli
