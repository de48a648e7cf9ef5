#pragma once

#include "platform/json/Codec.h"

#include <QString>

#include <optional>

namespace varnoli {

// Reply of the requests that change the user's playlists.
struct SuccessResponse {
    std::optional<QString> status;
    std::optional<QString> message;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("Status", &SuccessResponse::status),
            json::field("Message", &SuccessResponse::message),
        };
    }
};

}  // namespace varnoli
