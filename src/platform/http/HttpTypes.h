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
};

struct HttpError {
    // Configuration: the request could not be made from the library's settings.
    enum class Kind { Transport, Decoding, Configuration };
    Kind kind = Kind::Transport;
    QString description;
};

// The outcome of a request whose body is decoded into T: the decoded value or
// the error, beside the raw reply for callers that judge status or body.
template <class T>
struct DataResponse {
    HttpReply reply;
    std::expected<T, HttpError> result;
};

}  // namespace varnoli::platform
