/*
 * Decodes the sign-in reply: a status, a message and an optional subscriber record. Every member
 * is optional, so by the key-group rule no key is required.
 */
#pragma once

#include "platform/json/Codec.h"

#include <QString>

#include <optional>

namespace varnoli {

// The subscriber behind a sign-in; only `token` is used: the session token.
struct LogInToken {
    std::optional<QString> token;
    std::optional<QString> msisdn;
    std::optional<QString> fullName;
    std::optional<QString> gender;
    std::optional<QString> userPic;

    static constexpr auto jsonFields() {
        // "Token" is the only capitalised key; the others are lower camel case.
        return std::tuple{
            json::field("Token", &LogInToken::token),       json::field("msisdn", &LogInToken::msisdn),
            json::field("fullName", &LogInToken::fullName), json::field("gender", &LogInToken::gender),
            json::field("userPic", &LogInToken::userPic),
        };
    }
};

// Reply of the sign-in request.
struct LogInResponse {
    std::optional<QString> status;
    std::optional<QString> message;
    // When this is absent, or its token is, the reply carries no session token.
    std::optional<LogInToken> data;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &LogInResponse::status),
            json::field("message", &LogInResponse::message),
            json::field("data", &LogInResponse::data),
        };
    }
};

}  // namespace varnoli
