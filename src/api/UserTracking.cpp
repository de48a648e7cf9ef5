/*
 * Reports user activity as compact JSON POSTs to paths under baseURL() through sendForData. The
 * only thing read from a reply is whether it is a JSON object holding a text "Status". Reports
 * that take a completion go through postForStatus, which turns that check into a bool.
 * Fire-and-forget reports go through postAndLog, which only logs the outcome. Each public method
 * takes its own std::source_location, so logs name that method rather than the helpers.
 * playStatusTracking uses neither helper and ignores its reply.
 */
#include "api/UserTracking.h"

#include "api/DataRequest.h"
#include "core/AppData.h"
#include "core/CurrentDateString.h"
#include "core/Log.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <source_location>

namespace varnoli {

namespace {

// True when the body is a JSON object holding a "Status" text, whatever it says.
bool hasTextStatus(const QByteArray& body) {
    // An empty or malformed body gives a null document, so the result is false.
    // {"Status":"FAILED"} still gives true.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject() && document.object().value(QStringLiteral("Status")).isString();
}

bool isPodcastType(const QString& type) {
    // Only the first two characters count. "pdJG" and "VD" match, while "p" or "xpd" do not.
    const QString kind = type.left(2).toLower();
    return kind == u"pd" || kind == u"vd";
}

// Sets no headers; the Endpoint defaults apply.
APIServiceCore::Endpoint jsonPost(const QString& path, const QJsonObject& body) {
    return {
        .urlText = APIServiceCore::baseURL() + path,
        .method = "POST",
        .body = QJsonDocument(body).toJson(QJsonDocument::Compact),
    };
}

using Completion = APIServiceCore::UserTracking::Completion;

// Completes with whether the reply held a text "Status"; a failed request
// completes with false before it is logged.
void postForStatus(const QString& path, const QJsonObject& body, Completion completion,
                   const QObject* context, std::source_location location) {
    sendForData(
        jsonPost(path, body),
        [completion = std::move(completion), location](platform::DataResponse<QByteArray> response) {
            // The caller hears false before the error is logged.
            if (!response.result) {
                completion(false);
                log(LogLevel::alert, response.result.error().description, true, location);
                return;
            }
            completion(hasTextStatus(*response.result));
        },
        context);
}

// Holds plain C strings, decoded as UTF-8 when logged. The pointers are read inside the reply
// callback, so they must outlive the request, as string literals do.
struct LogTexts {
    const char* failed;      // the request itself failed
    const char* unexpected;  // the reply held no text "Status"
};

// Only logs the outcome: that the reply held a text "Status", or what went wrong.
void postAndLog(const QString& path, const QJsonObject& body, LogTexts texts, std::source_location location) {
    // No context is passed, so the callback is not tied to any QObject.
    sendForData(jsonPost(path, body), [texts, location](platform::DataResponse<QByteArray> response) {
        if (!response.result) {
            log(LogLevel::alert, QString::fromUtf8(texts.failed), true, location);
        } else if (hasTextStatus(*response.result)) {
            log(LogLevel::info, QStringLiteral("Reported: ") + response.reply.summary(), true, location);
        } else {
            log(LogLevel::alert, QString::fromUtf8(texts.unexpected), true, location);
        }
    });
}

}  // namespace

void APIServiceCore::UserTracking::trackUserHistory(const QString& contentID, const QString& type,
                                                    const QString& playCount, qint64 totalPlayInSeconds,
                                                    const QString& playInDate, const QString& playOutDate,
                                                    const QString& playlistId, Completion completion,
                                                    const QObject* context) {
    // Captured here so that logs from postForStatus point at this method.
    const auto location = std::source_location::current();
    if (isPodcastType(type)) {
        // Splits a type such as "pdJG" into Type "PD" and ContentType "JG". The playlist id is not
        // sent for podcasts.
        const QJsonObject body{
            {QStringLiteral("Type"), type.left(2).toUpper()},
            {QStringLiteral("ContentId"), contentID},
            {QStringLiteral("ContentType"), type.mid(2).toUpper()},
            {QStringLiteral("PlayCount"), playCount},
            {QStringLiteral("TimeCountSecond"), totalPlayInSeconds},
            {QStringLiteral("PlayIn"), playInDate},
            {QStringLiteral("PlayOut"), playOutDate},
        };
        postForStatus(QStringLiteral("/ClientPodcast/PodcastUserHistoryV3"), body, std::move(completion),
                      context, location);
        return;
    }
    // The type is sent exactly as given, and the playlist id is included.
    const QJsonObject body{
        {QStringLiteral("ContentId"), contentID},
        {QStringLiteral("Type"), type},
        {QStringLiteral("PlayCount"), playCount},
        {QStringLiteral("TimeCountSecond"), totalPlayInSeconds},
        {QStringLiteral("PlayIn"), playInDate},
        {QStringLiteral("PlayOut"), playOutDate},
        {QStringLiteral("UserPlayListId"), playlistId},
    };
    postForStatus(QStringLiteral("/ClientActivity/UserHistory"), body, std::move(completion), context,
                  location);
}

void APIServiceCore::UserTracking::livePodcastTracking(const QString& type, const QString& contentID,
                                                       const QString& contentType) {
    // PlayCount and TimeCountSecond are the string "1" here, whereas trackUserHistory sends the
    // seconds as a number. PlayIn and PlayOut come from two separate currentDateString() calls.
    const QJsonObject body{
        {QStringLiteral("Type"), type},
        {QStringLiteral("ContentId"), contentID},
        {QStringLiteral("ContentType"), contentType},
        {QStringLiteral("PlayCount"), QStringLiteral("1")},
        {QStringLiteral("TimeCountSecond"), QStringLiteral("1")},
        {QStringLiteral("PlayIn"), currentDateString()},
        {QStringLiteral("PlayOut"), currentDateString()},
    };
    // The first text is logged when the request fails, the second when the reply has no text
    // Status.
    postAndLog(QStringLiteral("/ClientActivity/Livepodcasthistory"), body,
               {"podcast live track failed", "live podcast track failed"}, std::source_location::current());
}

void APIServiceCore::UserTracking::patchTrack(const QString& patchCode) {
    postAndLog(QStringLiteral("/ClientActivity/PatchClickhistory"),
               {{QStringLiteral("patchCode"), patchCode}}, {"Patch track error", "patch track failed"},
               std::source_location::current());
}

void APIServiceCore::UserTracking::sessionTrackingEnd(Completion completion, const QObject* context) {
    // With no stored start, the JSON carries null rather than an empty string.
    const std::optional<QString> sessionStart = AppData::shared().sessionStart();
    const QJsonObject body{
        {QStringLiteral("sessionStart"),
         sessionStart ? QJsonValue(*sessionStart) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("sessionEnd"), currentDateString()},
    };
    postForStatus(QStringLiteral("/ClientActivity/UserSession"), body, std::move(completion), context,
                  std::source_location::current());
}

void APIServiceCore::UserTracking::playStatusTracking() {
    // Without a stored login token, the header becomes "Bearer " followed by nothing. The request
    // has no body.
    const QString token = AppData::shared().loginToken().value_or(QString());
    sendForData({.urlText = baseURL() + QStringLiteral("/streaming/play/status"),
                 .method = "POST",
                 .headers = {{"Client", "2"},
                             {"Authorization", "Bearer " + token.toUtf8()},
                             {"Content-Type", "application/json"}}},
                [](const platform::DataResponse<QByteArray>&) {});
}

}  // namespace varnoli
