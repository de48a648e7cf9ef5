#pragma once

#include "api/APIServiceCore.h"

namespace varnoli {

// Gets an operator access token for a subscriber's phone number. Stores
// nothing: the host hands the token to VarnoliZR::initialize.
class APIServiceCore::ZRToken {
public:
    using Completion = std::function<void(std::expected<QString, platform::HttpError> token)>;

    static void getZRToken(const QString& number, Completion complete, const QObject* context = nullptr);
};

}  // namespace varnoli
