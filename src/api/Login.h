#pragma once

#include "api/APIServiceCore.h"

namespace varnoli {

// Exchanges the host's user token for the library's session token.
class APIServiceCore::Login {
public:
    // (session token, no error) on success, (nothing, reason) on failure; the
    // reason is the reply body when one came back as text. Runs on the GUI
    // thread; the new token is stored under "loginToken" right after, even
    // when `context` is gone and the completion does not run.
    using Completion = std::function<void(std::optional<QString> token, std::optional<QString> error)>;

    static void logIn(const QString& token, Completion complete = {}, const QObject* context = nullptr);
};

}  // namespace varnoli
