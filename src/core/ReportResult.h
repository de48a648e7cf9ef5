#pragma once

#include "core/SuccessErrorProtocol.h"
#include "platform/http/HttpTypes.h"

#include <expected>

namespace varnoli {

// Hands a request's result to a screen that is still there: the reply to
// onSuccess, the error's text to onFailed.
template <class Reply>
void reportResult(SuccessErrorProtocol* screen, std::expected<Reply, platform::HttpError> result) {
    if (screen == nullptr) {
        return;
    }
    if (result) {
        screen->onSuccess(std::move(*result));
    } else {
        screen->onFailed(result.error().description);
    }
}

}  // namespace varnoli
