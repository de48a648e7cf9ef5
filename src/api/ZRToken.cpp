/*
 * Gets an operator access token for a phone number. It first checks the operator credentials in
 * ServiceConfig, then POSTs the number with those credentials as headers. It completes with the
 * reply's accessToken text or with an HttpError. Missing credentials never reach the network: they
 * are logged, and a Configuration-kind error is posted through RequestContext for the given
 * context.
 */
#include "api/ZRToken.h"

#include "core/Log.h"
#include "models/feature/ZRTokenResponse.h"
#include "platform/ServiceConfig.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli {

namespace {

// Only msisdn carries data; every other field is sent as an empty string.
QByteArray tokenRequestBody(const QString& number) {
    const QJsonObject body{
        {QStringLiteral("msisdn"), number},         {QStringLiteral("userFullName"), QString()},
        {QStringLiteral("imageURL"), QString()},    {QStringLiteral("gender"), QString()},
        {QStringLiteral("deviceToken"), QString()},
    };
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

}  // namespace

void APIServiceCore::ZRToken::getZRToken(const QString& number, Completion complete, const QObject* context) {
    const platform::ServiceConfig config = platform::ServiceConfig::current();
    // Either credential being empty is enough to stop here before a request is built.
    if (config.operatorClientId.isEmpty() || config.operatorClientKey.isEmpty()) {
        log(LogLevel::alert, QStringLiteral("Operator-token credentials are not configured"));
        platform::RequestContext(context).post([complete = std::move(complete)] {
            complete(std::unexpected(
                platform::HttpError(platform::HttpError::Kind::Configuration,
                                    QStringLiteral("The operator-token credentials are not configured."))));
        });
        return;
    }
    Endpoint endpoint{
        .urlText = baseURL() + QStringLiteral("/myzr/gettoken"),
        .method = "POST",
        .headers = {{"Content-Type", "application/json"},
                    {"Client", config.operatorClientId.toUtf8()},
                    {"ClientKey", config.operatorClientKey.toUtf8()},
                    {"RequestType", "TokenRetrieval"}},
        .body = tokenRequestBody(number),
        .urlFailure = QStringLiteral("URL not valid"),
    };
    send<ZRTokenResponse>(
        std::move(endpoint),
        [complete = std::move(complete)](platform::DataResponse<ZRTokenResponse> response) {
            if (!response.result) {
                complete(std::unexpected(response.result.error()));
                return;
            }
            const std::optional<ZRTokenModel>& data = response.result->data;
            // Both the data object and its accessToken must be present; either one missing goes to
            // the failure path.
            if (data && data->accessToken) {
                complete(*data->accessToken);
                return;
            }
            // A reply without a token is reported as a failure rather than left unanswered.
            log(LogLevel::alert, QStringLiteral("Operator-token reply carried no token"));
            // A non-empty message from the reply becomes the error's description; otherwise a
            // fixed text is used. Either way the kind is Decoding.
            const QString reason = response.result->message.value_or(QString());
            complete(std::unexpected(platform::HttpError(
                platform::HttpError::Kind::Decoding,
                reason.isEmpty() ? QStringLiteral("The token reply carried no token.") : reason)));
        },
        context);
}

}  // namespace varnoli
