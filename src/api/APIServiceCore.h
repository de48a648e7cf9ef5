#pragma once

#include "platform/Url.h"
#include "platform/http/HttpClient.h"

#include <QString>

#include <expected>
#include <functional>
#include <optional>

namespace varnoli {

// Root of the service layer: every request is a static operation of a class
// nested here, one class per feature, each defined in its own file.
class APIServiceCore {
public:
    class Download;
    class MusicService;
    class Login;
    class Pivorell;
    class Home;
    class AlbumService;
    class RBT;
    class Radio;
    class Favourite;
    class Search;
    class Track;
    class ArtisService;
    class PlaylistService;
    class ZRToken;
    class UserTracking;
    class PatchDetails;
    class PodcastAudio;

    // The content provider's API, ending in "/api/v5", no trailing slash.
    static QString baseURL();
    // The operator's caller-tune API, ending in "/rbt/api".
    static QString rbtBaseURL();

    // "Client", "Authorization" (bearer of the token stored right now),
    // "Content-Type" and "clienttype", in that order.
    static platform::HeaderList defaultHeaders();

    // The two shapes in which requests hand back their outcome.
    template <class T>
    using PairCompletion = std::function<void(std::optional<T> reply, std::optional<QString> error)>;
    template <class T>
    using ResultCompletion = std::function<void(std::expected<T, platform::HttpError> result)>;

    // One request as the service layer sends it. Headers default to the
    // default set, read when the endpoint is built.
    struct Endpoint {
        QString urlText;
        QByteArray method = "GET";
        platform::HeaderList headers = defaultHeaders();
        QByteArray body = {};
    };

    // Sends the endpoint and decodes its body, whatever the status, into T;
    // `handler` runs on the GUI thread. When the URL text makes no URL nothing
    // is sent, the handler is never called and false is returned.
    template <class T>
    static bool send(Endpoint endpoint, std::function<void(platform::DataResponse<T>)> handler) {
        const std::optional<QUrl> url = platform::makeUrl(endpoint.urlText);
        if (!url) {
            return false;
        }
        platform::HttpClient::shared().sendDecoding<T>(
            platform::HttpRequest{*url, std::move(endpoint.method), std::move(endpoint.headers),
                                  std::move(endpoint.body)},
            std::move(handler));
        return true;
    }

    // send() with the completion split into the pair shape.
    template <class T>
    static bool sendPair(Endpoint endpoint, PairCompletion<T> completion) {
        return send<T>(std::move(endpoint),
                       [completion = std::move(completion)](platform::DataResponse<T> response) {
                           if (response.result) {
                               completion(std::move(*response.result), std::nullopt);
                           } else {
                               completion(std::nullopt, response.result.error().description);
                           }
                       });
    }

    // send() with the completion as a result.
    template <class T>
    static bool sendResult(Endpoint endpoint, ResultCompletion<T> completion) {
        return send<T>(std::move(endpoint),
                       [completion = std::move(completion)](platform::DataResponse<T> response) {
                           completion(std::move(response.result));
                       });
    }
};

}  // namespace varnoli
