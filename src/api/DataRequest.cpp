/*
 * Sends an endpoint through HttpClient's raw send and turns the outcome into a DataResponse of
 * bytes. The reply is kept alongside the result in every case, so callers can read the status even
 * when the result is a failure.
 */
#include "api/DataRequest.h"

namespace varnoli {

void sendForData(APIServiceCore::Endpoint endpoint,
                 std::function<void(platform::DataResponse<QByteArray>)> handler, const QObject* context) {
    std::expected<platform::HttpRequest, platform::HttpError> request =
        APIServiceCore::httpRequest(std::move(endpoint));
    // A URL that cannot be made fails on a later loop turn, never inside sendForData itself.
    if (!request) {
        APIServiceCore::failLater(std::move(handler), std::move(request.error()), context);
        return;
    }
    platform::HttpClient::shared().send(
        std::move(*request),
        [handler = std::move(handler)](platform::HttpReply reply,
                                       std::optional<platform::HttpError> transportError) {
            if (transportError) {
                handler({std::move(reply), std::unexpected(std::move(*transportError))});
                return;
            }
            // 204 and 205 are statuses that carry no body, so an empty body there succeeds with
            // empty bytes, while a 200 with no body fails as unreadable.
            if (reply.body.isEmpty() && reply.status != 204 && reply.status != 205) {
                platform::HttpError empty = platform::HttpError::unreadableBody(
                    reply.status, QStringLiteral("The reply had an empty body."));
                handler({std::move(reply), std::unexpected(std::move(empty))});
                return;
            }
            // Copied before the reply is moved, so both the reply and the result hold the body.
            QByteArray body = reply.body;
            handler({std::move(reply), std::move(body)});
        },
        context);
}

}  // namespace varnoli
