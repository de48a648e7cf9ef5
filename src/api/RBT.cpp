/*
 * Talks to the caller-tune service at rbtBaseURL(). Each request is a compact JSON POST built by a
 * local helper and sent through send<T>. The reply's DataResponse is then turned into the
 * completion's std::expected. checkContentsForRBT passes on only the reply's data list and logs
 * failures that came with a body. subscribeRBT turns the operator's remark into a Subscription.
 * Both share one URL-failure text.
 */
#include "api/RBT.h"

#include "core/Log.h"
#include "models/feature/RBTSetResponse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli {

namespace {

constexpr QLatin1String kUnmadeAddress("The caller-tune address is not a valid URL.");

// Songs without an artistID are dropped rather than sent with an empty id. For three songs where
// the second has none, the body is a two-element array. If no song has one, "[]" is still posted.
QByteArray statusListBody(const QList<SongDataModel>& songs) {
    QJsonArray list;
    for (const SongDataModel& song : songs) {
        if (song.artistID) {
            list.append(QJsonObject{{QStringLiteral("ContentId"), song.contentID},
                                    {QStringLiteral("ArtistId"), *song.artistID}});
        }
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// The subscription class is one of two fixed texts, chosen only by isAutoRenew.
QByteArray subscriptionBody(const QString& contentId, const QString& artistId, bool isAutoRenew) {
    const QJsonObject body{
        {QStringLiteral("contentId"), contentId},
        {QStringLiteral("artistId"), artistId},
        {QStringLiteral("subscriptionClass"), isAutoRenew ? QStringLiteral("NAYCE") : QStringLiteral("OT30")},
    };
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

}  // namespace

void APIServiceCore::RBT::checkContentsForRBT(const QList<SongDataModel>& songs, CheckCompletion completion,
                                              const QObject* context) {
    Endpoint endpoint{
        .urlText = rbtBaseURL() + QStringLiteral("/DorvanetixRbt/DorvanetixRbtCheck"),
        .method = "POST",
        .body = statusListBody(songs),
        .urlFailure = kUnmadeAddress,
    };
    send<RBTResponse>(
        std::move(endpoint),
        [completion = std::move(completion)](platform::DataResponse<RBTResponse> response) {
            // On success only the data field reaches the caller; the rest of the reply is dropped.
            if (response.result) {
                completion(std::move(response.result->data));
                return;
            }
            // A failure whose reply body is empty completes with the same error but writes no log.
            if (!response.reply.body.isEmpty()) {
                log(LogLevel::alert,
                    QStringLiteral("Caller-tune status check failed: ") + response.reply.summary());
            }
            completion(std::unexpected(response.result.error()));
        },
        context);
}

void APIServiceCore::RBT::subscribeRBT(const QString& contentId, const QString& artistId, bool isAutoRenew,
                                       SubscribeCompletion complete, const QObject* context) {
    Endpoint endpoint{
        .urlText = rbtBaseURL() + QStringLiteral("/DorvanetixRbt"),
        .method = "POST",
        .body = subscriptionBody(contentId, artistId, isAutoRenew),
        .urlFailure = kUnmadeAddress,
    };
    send<RBTSetResponse>(
        std::move(endpoint),
        [complete = std::move(complete), isAutoRenew](platform::DataResponse<RBTSetResponse> response) {
            if (!response.result) {
                complete(std::unexpected(response.result.error()));
                return;
            }
            const RBTRemark& remark = response.result->data;
            // isSuccess needs remarks to equal "SUCCESS" exactly, in that letter case. isAutoRenew
            // is the caller's own value, copied in by the capture.
            complete(Subscription{remark.remarks == u"SUCCESS", remark.message, isAutoRenew});
        },
        context);
}

}  // namespace varnoli
