#pragma once

#include "platform/json/Codec.h"

#include <QString>

namespace varnoli {

// Reply of adding or removing a favourite; only `status` is logged.
struct FavouriteResponse {
    QString status;
    QString type;
    QString contentID;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("Status", &FavouriteResponse::status),
            json::field("Type", &FavouriteResponse::type),
            json::field("ContentId", &FavouriteResponse::contentID),
        };
    }
};

}  // namespace varnoli
