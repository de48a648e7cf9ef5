#pragma once

#include "platform/json/Codec.h"

#include <QString>

#include <optional>

namespace varnoli {

// The operator's verdict on a caller-tune subscription and its text for the
// user; "SUCCESS", exactly, means the tune was set.
struct RBTRemark {
    QString remarks;
    QString message;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("remarks", &RBTRemark::remarks),
            json::field("message", &RBTRemark::message),
        };
    }
};

// Reply of the caller-tune subscription.
struct RBTSetResponse {
    qint64 status = 0;
    std::optional<QString> message;
    qint64 totalRecords = 0;
    RBTRemark data;
    std::optional<QString> error;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &RBTSetResponse::status),
            json::field("message", &RBTSetResponse::message),
            json::field("totalRecords", &RBTSetResponse::totalRecords),
            json::field("data", &RBTSetResponse::data),
            json::field("error", &RBTSetResponse::error),
        };
    }
};

}  // namespace varnoli
