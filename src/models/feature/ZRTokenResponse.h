/*
 * Decodes the operator-token reply, in which the message and the token object may each be absent,
 * and every field of the token is optional too.
 */
#pragma once

#include "platform/json/Codec.h"

#include <QString>

#include <optional>

namespace varnoli {

// An operator access token; only `accessToken` is used.
struct ZRTokenModel {
    std::optional<QString> accessToken;
    std::optional<QString> tokenType;
    std::optional<qint64> expire;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("accessToken", &ZRTokenModel::accessToken),
            json::field("tokenType", &ZRTokenModel::tokenType),
            json::field("expire", &ZRTokenModel::expire),
        };
    }
};

// Reply of the operator-token request.
struct ZRTokenResponse {
    std::optional<QString> message;
    // Absent when the reply carries no `data`, so check this optional and then `accessToken`
    // before using the token.
    std::optional<ZRTokenModel> data;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("Message", &ZRTokenResponse::message),
            json::field("data", &ZRTokenResponse::data),
        };
    }
};

}  // namespace varnoli
