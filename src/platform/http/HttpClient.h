#pragma once

#include "platform/MainQueue.h"
#include "platform/http/HttpTypes.h"
#include "platform/http/RequestContext.h"
#include "platform/json/Codec.h"

#include <QPointer>
#include <QThreadPool>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace varnoli::platform {

// The library's HTTP client: one shared QNetworkAccessManager on the GUI
// thread. It never judges the status code; a reply is whatever came back.
// Completions always run on the GUI thread; bodies are decoded off it.
class HttpClient {
public:
    using RawCompletion = std::function<void(HttpReply reply, std::optional<HttpError> transportError)>;

    static HttpClient& shared();
    static std::unique_ptr<HttpClient> makeDefault();
    ~HttpClient();

    // 60 seconds unless changed (tests shorten it).
    std::chrono::milliseconds timeout() const { return timeout_; }
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

    // Sends the request as given. May be called from any thread. Once
    // `context` is destroyed the completion never runs and the transfer is
    // abandoned.
    void send(HttpRequest request, RawCompletion completion, const QObject* context = nullptr);

    // Sends the request and decodes the body, whatever the status, into T. A
    // body that does not decode is an HttpStatus error when the status is
    // outside 2xx, and a Decoding error otherwise.
    template <class T>
    void sendDecoding(HttpRequest request, std::function<void(DataResponse<T>)> completion,
                      const QObject* context = nullptr) {
        // The completion is only ever moved, so its captures die on the GUI
        // thread that ran it, never on the decoding thread. It is guarded here
        // too: the context may go while the body is decoded.
        auto decodeOffThread = [completion = RequestContext(context).guard(std::move(completion))](
                                   HttpReply reply, std::optional<HttpError> transportError) mutable {
            if (transportError) {
                completion(DataResponse<T>{std::move(reply), std::unexpected(std::move(*transportError))});
                return;
            }
            QThreadPool::globalInstance()->start(
                [completion = std::move(completion), reply = std::move(reply)]() mutable {
                    DataResponse<T> response = decoded<T>(std::move(reply));
                    MainQueue::post(
                        [completion = std::move(completion), response = std::move(response)]() mutable {
                            completion(std::move(response));
                        });
                });
        };
        send(std::move(request), std::move(decodeOffThread), context);
    }

    // The shared manager itself, for transfers that stream their body to a
    // file (downloads). GUI thread only.
    QNetworkAccessManager& networkAccessManager() { return manager(); }

private:
    HttpClient() = default;
    void start(HttpRequest request, RawCompletion completion, const RequestContext& context);

    // The reply with its body decoded into T, or the error saying why not.
    template <class T>
    static DataResponse<T> decoded(HttpReply reply) {
        auto value = json::decode<T>(reply.body);
        if (!value) {
            const int status = reply.status;
            return {std::move(reply),
                    std::unexpected(HttpError::unreadableBody(status, value.error().description()))};
        }
        return {std::move(reply), std::move(*value)};
    }

    QNetworkAccessManager& manager();

    std::unique_ptr<QNetworkAccessManager> manager_;
    std::chrono::milliseconds timeout_{std::chrono::seconds(60)};
};

}  // namespace varnoli::platform
