#pragma once

#include "api/APIServiceCore.h"
#include "models/feature/PivorellResponse.h"

namespace varnoli {

// Asks the provider for the links of the operator's caller-tune web pages.
class APIServiceCore::Pivorell {
public:
    // (links, no text) on success; (no links, a text for the user or the
    // host) on failure, the text absent only when the provider's own error
    // description was not a text. Runs on the GUI thread.
    using Completion = std::function<void(std::optional<DataClass> links, std::optional<QString> error)>;

    // `token` is the stored user token. Without one the library first signs in
    // with the configured fallback token, for this request only; with
    // neither, the request fails.
    // Without a completion the outcome is only logged.
    static void pivorell(const std::optional<QString>& token, Completion complete = {},
                         const QObject* context = nullptr);
};

}  // namespace varnoli
