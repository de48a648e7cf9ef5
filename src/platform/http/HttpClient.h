#pragma once

#include "platform/MainQueue.h"
#include "platform/http/HttpTypes.h"
#include "platform/json/Codec.h"

#include <QPointer>
#include <QRunnable>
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

    // Sends the request as given. May be called from any thread.
    void send(HttpRequest request, RawCompletion completion);

    // Sends the request and decodes the body, whatever the status, into T.
    template <class T>
    void sendDecoding(HttpRequest request, std::function<void(DataResponse<T>)> completion) {
        send(std::move(request), [completion = std::move(completion)](
                                     HttpReply reply, std::optional<HttpError> transportError) {
            if (transportError) {
                completion(DataResponse<T>{std::move(reply), std::unexpected(std::move(*transportError))});
                return;
            }
            QThreadPool::globalInstance()->start([completion, reply = std::move(reply)]() mutable {
                auto decoded = json::decode<T>(reply.body);
                DataResponse<T> response{
                    std::move(reply), decoded ? std::expected<T, HttpError>(std::move(*decoded))
                                              : std::expected<T, HttpError>(
                                                    std::unexpect, HttpError{HttpError::Kind::Decoding,
                                                                             decoded.error().description()})};
                MainQueue::post([completion, response = std::move(response)]() mutable {
                    completion(std::move(response));
                });
            });
        });
    }

    // The shared manager itself, for transfers that stream their body to a
    // file (downloads). GUI thread only.
    QNetworkAccessManager& networkAccessManager() { return manager(); }

private:
    HttpClient() = default;
    void start(HttpRequest request, RawCompletion completion);
    QNetworkAccessManager& manager();

    std::unique_ptr<QNetworkAccessManager> manager_;
    std::chrono::milliseconds timeout_{std::chrono::seconds(60)};
};

}  // namespace varnoli::platform
