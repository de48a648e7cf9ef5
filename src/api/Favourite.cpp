/*
 * Builds the favourites requests against the provider's base URL. The fetch GETs one content
 * type's favourites and hands the decoded result to the caller. The change uses the caller's text
 * as its HTTP method, and its outcome is only logged. The fetch refuses before sending when the
 * URL text makes no URL or no login token is stored.
 */
#include "api/Favourite.h"

#include "core/AppData.h"
#include "core/Log.h"
#include "models/catalogue/FavouriteResponse.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli {

void APIServiceCore::Favourite::fetchFavouriteBy(ContentType contentType, FetchCompletion complete,
                                                 const QObject* context) {
    const QString urlText =
        baseURL() + QStringLiteral("/Favourite/GetFavourite?type=") + contentType.rawValue();
    // Holds the first reason not to send. The URL check comes first, so an unmakeable URL is
    // reported even when nobody has signed in.
    std::optional<QString> refusal;
    if (!platform::makeUrl(urlText)) {
        refusal = QStringLiteral("URL make failed");
    } else if (!AppData::shared().loginToken()) {
        refusal = QStringLiteral("User not log in");
    }
    if (refusal) {
        log(LogLevel::alert, *refusal);
        // The refusal still reaches the caller, as a Configuration error with the same text that
        // was logged, under the same context a real request would use.
        failLater<FavouriteFetchResponse>(
            [complete = std::move(complete)](platform::DataResponse<FavouriteFetchResponse> response) {
                // Only the result is handed on; the rest of the response is dropped.
                complete(std::move(response.result));
            },
            {platform::HttpError::Kind::Configuration, *refusal}, context);
        return;
    }
    sendResult<FavouriteFetchResponse>({.urlText = urlText}, std::move(complete), context);
}

void APIServiceCore::Favourite::addOrDeleteFavorite(const QString& contentId, const QString& contentType,
                                                    const QString& add) {
    const QString urlText = baseURL() + QStringLiteral("/Favourite");
    // Said before returning: nobody is called back, so the log is the only trace.
    if (!platform::makeUrl(urlText)) {
        log(LogLevel::alert, QStringLiteral("Url make failed"));
        return;
    }
    // Both values go as JSON strings in one compact object, e.g.
    // {"ContentId":"42","ContentType":"track"}.
    const QJsonObject body{{QStringLiteral("ContentId"), contentId},
                           {QStringLiteral("ContentType"), contentType}};
    // The caller's text becomes the method unchecked: "POST" adds, "DELETE" removes, and any other
    // text is sent as it stands.
    Endpoint endpoint{
        .urlText = urlText,
        .method = add.toUtf8(),
        .body = QJsonDocument(body).toJson(QJsonDocument::Compact),
    };
    // Success logs the reply's summary; a failure logs only its error description.
    send<FavouriteResponse>(std::move(endpoint), [](platform::DataResponse<FavouriteResponse> response) {
        if (response.result) {
            log(LogLevel::info, QStringLiteral("Favourite changed: ") + response.reply.summary());
        } else {
            log(LogLevel::alert, response.result.error().description);
        }
    });
}

}  // namespace varnoli
