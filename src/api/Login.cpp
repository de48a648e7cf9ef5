#include "api/Login.h"

#include "core/AppData.h"
#include "core/Log.h"
#include "models/catalogue/LogInResponse.h"
#include "platform/Text.h"

namespace varnoli {

namespace {

using Completion = APIServiceCore::Login::Completion;
// What becomes of a received session token once the caller has heard of it.
using Keep = std::function<void(const QString& token)>;

void handleReply(const LogInResponse& reply, const Completion& complete, const Keep& keep) {
    if (reply.data && reply.data->token) {
        const QString token = *reply.data->token;
        if (complete) {
            complete(token, std::nullopt);
        }
        if (keep) {
            keep(token);
        }
        return;
    }
    // A reply without a token is a failed sign-in, not silence.
    log(LogLevel::alert, QStringLiteral("Sign-in reply carried no token"));
    if (complete) {
        const QString reason = reply.message.value_or(QString());
        complete(std::nullopt,
                 reason.isEmpty() ? QStringLiteral("The sign-in reply carried no token.") : reason);
    }
}

void handleFailure(const platform::DataResponse<LogInResponse>& response, const Completion& complete) {
    const QString& description = response.result.error().description;
    log(LogLevel::alert, description);
    if (!complete) {
        return;
    }
    // The body itself may hold a token, so it is handed back but never logged.
    const std::optional<QString> bodyText =
        response.reply.body.isEmpty() ? std::nullopt : platform::strictUtf8(response.reply.body);
    complete(std::nullopt, bodyText.value_or(description));
}

void signIn(const QString& token, Completion complete, const QObject* context, Keep keep) {
    APIServiceCore::Endpoint endpoint{
        .urlText = APIServiceCore::baseURL() + QStringLiteral("/myzr/Login"),
        .headers = {{"Authorization", "Bearer " + token.toUtf8()},
                    {"Content-Type", "application/json"},
                    {"Accept", "application/json"},
                    {"Client", "2"}},
    };
    // The token is kept even when the caller is gone; only its completion
    // answers to the context.
    APIServiceCore::send<LogInResponse>(
        std::move(endpoint), [complete = platform::RequestContext(context).guard(std::move(complete)),
                              keep = std::move(keep)](platform::DataResponse<LogInResponse> response) {
            if (response.result) {
                handleReply(*response.result, complete, keep);
            } else {
                handleFailure(response, complete);
            }
        });
}

}  // namespace

void APIServiceCore::Login::logIn(const QString& token, Completion complete, const QObject* context) {
    signIn(token, std::move(complete), context,
           [](const QString& sessionToken) { AppData::shared().setLoginToken(sessionToken); });
}

void APIServiceCore::Login::logInWithoutStoring(const QString& token, Completion complete,
                                                const QObject* context) {
    signIn(token, std::move(complete), context, {});
}

}  // namespace varnoli
