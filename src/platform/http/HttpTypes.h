#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <expected>
#include <utility>

namespace varnoli::platform {

// Header fields in the order they are set.
using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    HeaderList headers;
    QByteArray body;
};

// What came back over the wire. `status` is 0 when no HTTP response arrived.
struct HttpReply {
    int status = 0;
    QByteArray body;

    // What a log line may say of the reply, since a body from outside never
    // goes into a log (it may carry a phone number or a token): the body's
    // length, "15 bytes" or "no body",
    QString bodyLength() const;
    // and the status with it, "HTTP 409, 15 bytes".
    QString summary() const;
};

struct HttpError {
    enum class Kind {
        Transport,      // no reply came back: refused, dropped, timed out
        HttpStatus,     // a reply outside 2xx whose body was not the one asked for
        Decoding,       // a reply whose body was not the one asked for
        Configuration,  // the request could not be made from the library's settings
    };
    Kind kind = Kind::Transport;
    QString description;
    int status = 0;  // the reply's status code for HttpStatus, otherwise 0

    // The error for a reply whose body could not be read as asked: a status
    // outside 2xx says more to the caller than the body does.
    static HttpError unreadableBody(int status, QString description) {
        const bool isStatusError = status != 0 && (status < 200 || status >= 300);
        return isStatusError ? HttpError{Kind::HttpStatus, std::move(description), status}
                             : HttpError{Kind::Decoding, std::move(description)};
    }
};

// The outcome of a request whose body is decoded into T: the decoded value or
// the error, beside the raw reply for callers that judge status or body.
template <class T>
struct DataResponse {
    HttpReply reply;
    std::expected<T, HttpError> result;
};

}  // namespace varnoli::platform
