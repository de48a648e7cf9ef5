#pragma once

#include "platform/json/Codec.h"

#include <QString>

#include <optional>

namespace varnoli {

// Reply of the streaming-path request: the address to stream, or why not.
struct PlayURLResponse {
    std::optional<QString> status;
    std::optional<QString> message;
    std::optional<QString> playURL;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("Status", &PlayURLResponse::status),
            json::field("Message", &PlayURLResponse::message),
            json::field("Data", &PlayURLResponse::playURL),
        };
    }
};

}  // namespace varnoli
