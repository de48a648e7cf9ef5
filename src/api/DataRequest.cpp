#include "api/DataRequest.h"

namespace varnoli {

bool sendForData(APIServiceCore::Endpoint endpoint,
                 std::function<void(platform::DataResponse<QByteArray>)> handler) {
    const std::optional<QUrl> url = platform::makeUrl(endpoint.urlText);
    if (!url) {
        return false;
    }
    platform::HttpClient::shared().send(
        platform::HttpRequest{*url, std::move(endpoint.method), std::move(endpoint.headers),
                              std::move(endpoint.body)},
        [handler = std::move(handler)](platform::HttpReply reply,
                                       std::optional<platform::HttpError> transportError) {
            if (transportError) {
                handler({std::move(reply), std::unexpected(std::move(*transportError))});
                return;
            }
            if (reply.body.isEmpty() && reply.status != 204 && reply.status != 205) {
                handler({std::move(reply), std::unexpected(platform::HttpError{
                                               platform::HttpError::Kind::Decoding,
                                               QStringLiteral("The reply had an empty body.")})});
                return;
            }
            QByteArray body = reply.body;
            handler({std::move(reply), std::move(body)});
        });
    return true;
}

}  // namespace varnoli
