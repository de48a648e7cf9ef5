#pragma once

#include "api/APIServiceCore.h"

namespace varnoli {

// Exchanges a host token for a session token of the library.
class APIServiceCore::Login {
public:
    // (session token, no error) on success, (nothing, reason) on failure; the
    // reason is the reply body when one came back as text. Runs on the GUI
    // thread.
    using Completion = std::function<void(std::optional<QString> token, std::optional<QString> error)>;

    // Signs the user in: the new token is stored under "loginToken" right
    // after the completion, even when `context` is gone and it does not run.
    static void logIn(const QString& token, Completion complete = {}, const QObject* context = nullptr);

    // Signs in on behalf of no user (the shared fallback account): the
    // session token goes only to `complete`, never into the user's settings.
    static void logInWithoutStoring(const QString& token, Completion complete,
                                    const QObject* context = nullptr);
};

}  // namespace varnoli
