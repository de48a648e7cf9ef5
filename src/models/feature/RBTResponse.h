#pragma once

#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// Whether one track is offered as a caller tune.
struct RBTModel {
    QString contentID;
    QString artistID;
    bool isTune = false;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("contentId", &RBTModel::contentID),
            json::field("artistId", &RBTModel::artistID),
            json::field("isTune", &RBTModel::isTune),
        };
    }
};

// Reply of the caller-tune status check. Unlike the main API, its status is
// a number.
struct RBTResponse {
    qint64 status = 0;
    QString message;
    qint64 totalRecords = 0;
    QList<RBTModel> data;
    std::optional<QString> error;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &RBTResponse::status),
            json::field("message", &RBTResponse::message),
            json::field("totalRecords", &RBTResponse::totalRecords),
            json::field("data", &RBTResponse::data),
            json::field("error", &RBTResponse::error),
        };
    }
};

}  // namespace varnoli
