#include "api/Favourite.h"

#include "core/AppData.h"
#include "core/Log.h"
#include "models/catalogue/FavouriteResponse.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli {

bool APIServiceCore::Favourite::fetchFavouriteBy(ContentType contentType, FetchCompletion complete,
                                                 const QObject* context) {
    const QString urlText =
        baseURL() + QStringLiteral("/Favourite/GetFavourite?type=") + contentType.rawValue();
    if (!platform::makeUrl(urlText)) {
        log(LogLevel::alert, QStringLiteral("URL make failed"));
        return false;
    }
    if (!AppData::shared().loginToken()) {
        log(LogLevel::alert, QStringLiteral("User not log in"));
        return false;
    }
    sendResult<FavouriteFetchResponse>({.urlText = urlText}, std::move(complete), context);
    return true;
}

void APIServiceCore::Favourite::addOrDeleteFavorite(const QString& contentId, const QString& contentType,
                                                    const QString& add) {
    const QString urlText = baseURL() + QStringLiteral("/Favourite");
    // Said before returning: nobody is called back, so the log is the only trace.
    if (!platform::makeUrl(urlText)) {
        log(LogLevel::alert, QStringLiteral("Url make failed"));
        return;
    }
    const QJsonObject body{{QStringLiteral("ContentId"), contentId},
                           {QStringLiteral("ContentType"), contentType}};
    Endpoint endpoint{
        .urlText = urlText,
        .method = add.toUtf8(),
        .body = QJsonDocument(body).toJson(QJsonDocument::Compact),
    };
    sendResult<FavouriteResponse>(std::move(endpoint),
                                  [](std::expected<FavouriteResponse, platform::HttpError> result) {
                                      if (result) {
                                          log(LogLevel::info, result->status);
                                      } else {
                                          log(LogLevel::alert, result.error().description);
                                      }
                                  });
}

}  // namespace varnoli
