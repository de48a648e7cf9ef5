#include "platform/http/HttpClient.h"

#include "base/ServiceContext.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace varnoli::platform {

namespace {

// Qt reports 4xx and 5xx statuses as errors; for us they are replies like any
// other. Qt files 400 Bad Request under a protocol error, not a content one.
bool isStatusError(QNetworkReply::NetworkError error) {
    const int code = static_cast<int>(error);
    return (code >= 201 && code <= 299) || (code >= 401 && code <= 499) ||
           error == QNetworkReply::ProtocolInvalidOperationError;
}

}  // namespace

HttpClient& HttpClient::shared() {
    return service<HttpClient>();
}

std::unique_ptr<HttpClient> HttpClient::makeDefault() {
    return std::unique_ptr<HttpClient>(new HttpClient);
}

HttpClient::~HttpClient() = default;

QNetworkAccessManager& HttpClient::manager() {
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
    }
    return *manager_;
}

void HttpClient::send(HttpRequest request, RawCompletion completion, const QObject* context) {
    const RequestContext guarded(context);
    completion = guarded.guard(std::move(completion));
    if (MainQueue::isCurrent()) {
        start(std::move(request), std::move(completion), guarded);
        return;
    }
    MainQueue::post([this, request = std::move(request), completion = std::move(completion),
                     guarded]() mutable { start(std::move(request), std::move(completion), guarded); });
}

void HttpClient::start(HttpRequest request, RawCompletion completion, const RequestContext& context) {
    if (context.isGone()) {
        return;  // gone before the request could start: nobody to send it for
    }
    QNetworkRequest networkRequest(request.url);
    networkRequest.setTransferTimeout(static_cast<int>(timeout_.count()));
    for (const auto& [name, value] : request.headers) {
        networkRequest.setRawHeader(name, value);
    }
    QNetworkReply* reply = request.body.isEmpty() && request.method == "GET"
                               ? manager().get(networkRequest)
                               : manager().sendCustomRequest(networkRequest, request.method, request.body);
    if (const QObject* object = context.object()) {
        // Nobody waits for the answer any more. Queued, because a widget says
        // it is destroyed before pointers to it read as null.
        QObject::connect(object, &QObject::destroyed, reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }

    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, completion = std::move(completion)] {
        reply->deleteLater();
        HttpReply result;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        result.status = status.isValid() ? status.toInt() : 0;
        result.body = reply->readAll();

        const QNetworkReply::NetworkError error = reply->error();
        if (error == QNetworkReply::NoError || (result.status != 0 && isStatusError(error))) {
            completion(std::move(result), std::nullopt);
            return;
        }
        // Transfer timeouts surface as a cancellation. The only other one, for a
        // context that is gone, never reaches the completion.
        const QString description = error == QNetworkReply::OperationCanceledError
                                        ? QStringLiteral("The request timed out.")
                                        : reply->errorString();
        completion(std::move(result), HttpError{HttpError::Kind::Transport, description});
    });
}

}  // namespace varnoli::platform
