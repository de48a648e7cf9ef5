#pragma once

#include "platform/Url.h"
#include "platform/http/HttpClient.h"

#include <QString>

#include <expected>
#include <functional>
#include <optional>

namespace varnoli {

// Root of the service layer: every request is a static operation of a class
// nested here, one class per feature, each defined in its own file. A request
// with a completion takes an optional trailing `context` (screens pass
// themselves): once it is destroyed, the completion never runs. Otherwise
// the completion runs exactly once, failures included.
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
    // The same set carrying `token` in place of the stored one.
    static platform::HeaderList defaultHeaders(const QString& token);

    // The two shapes in which requests hand back their outcome.
    template <class T>
    using PairCompletion = std::function<void(std::optional<T> reply, std::optional<QString> error)>;
    template <class T>
    using ResultCompletion = std::function<void(std::expected<T, platform::HttpError> result)>;

    // What a request whose URL text makes no URL reports, unless its family
    // has a text of its own.
    static QString unmadeUrlDescription();

    // One request as the service layer sends it. Headers default to the
    // default set, read when the endpoint is built.
    struct Endpoint {
        QString urlText;
        QByteArray method = "GET";
        platform::HeaderList headers = defaultHeaders();
        QByteArray body = {};
        QString urlFailure = unmadeUrlDescription();
    };

    // The endpoint as an HTTP request, or a Configuration error carrying its
    // `urlFailure` when the URL text makes no URL.
    static std::expected<platform::HttpRequest, platform::HttpError> httpRequest(Endpoint endpoint);

    // Hands `handler` the error on a later turn of the GUI event loop, unless
    // `context` is gone by then.
    template <class T>
    static void failLater(std::function<void(platform::DataResponse<T>)> handler, platform::HttpError error,
                          const QObject* context) {
        platform::RequestContext(context).post([handler = std::move(handler), error = std::move(error)] {
            handler({{}, std::unexpected(error)});
        });
    }

    // Sends the endpoint and decodes its body, whatever the status, into T.
    // `handler` runs exactly once, on the GUI thread and always after send()
    // returned, unless `context` is destroyed first: then it never runs.
    template <class T>
    static void send(Endpoint endpoint, std::function<void(platform::DataResponse<T>)> handler,
                     const QObject* context = nullptr) {
        std::expected<platform::HttpRequest, platform::HttpError> request = httpRequest(std::move(endpoint));
        if (!request) {
            failLater(std::move(handler), std::move(request.error()), context);
            return;
        }
        platform::HttpClient::shared().sendDecoding<T>(std::move(*request), std::move(handler), context);
    }

    // send() with the completion split into the pair shape.
    template <class T>
    static void sendPair(Endpoint endpoint, PairCompletion<T> completion, const QObject* context = nullptr) {
        send<T>(
            std::move(endpoint),
            [completion = std::move(completion)](platform::DataResponse<T> response) {
                if (response.result) {
                    completion(std::move(*response.result), std::nullopt);
                } else {
                    completion(std::nullopt, response.result.error().description);
                }
            },
            context);
    }

    // send() with the completion as a result.
    template <class T>
    static void sendResult(Endpoint endpoint, ResultCompletion<T> completion,
                           const QObject* context = nullptr) {
        send<T>(
            std::move(endpoint),
            [completion = std::move(completion)](platform::DataResponse<T> response) {
                completion(std::move(response.result));
            },
            context);
    }
};

}  // namespace varnoli
