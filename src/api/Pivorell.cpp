/*
 * Fetches the caller-tune page links after choosing a session. A non-empty stored token sends at
 * once with the default headers. Otherwise the configured fallback token is exchanged through
 * Login for a session used by this request only. Every outcome goes through finish, which calls
 * the completion only when there is one, and failureText turns a failed reply into the text handed
 * on.
 */
#include "api/Pivorell.h"

#include "api/Login.h"
#include "core/Log.h"
#include "platform/ServiceConfig.h"
#include "platform/Text.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli {

namespace {

using Completion = APIServiceCore::Pivorell::Completion;

void finish(const Completion& complete, std::optional<DataClass> links, std::optional<QString> error) {
    if (complete) {
        complete(std::move(links), std::move(error));
    }
}

// A failed reply may still carry the provider's reason as a JSON "description".
std::optional<QString> failureText(const platform::DataResponse<PivorellResponse>& response) {
    const QString& description = response.result.error().description;
    log(LogLevel::alert, description);
    const QByteArray& body = response.reply.body;
    const std::optional<QString> bodyText = body.isEmpty() ? std::nullopt : platform::strictUtf8(body);
    // A missing body, or one strictUtf8 does not accept, leaves the transport's description as the
    // reason.
    if (!bodyText) {
        return description;
    }
    // The body is not logged: the links it may carry hold page tokens.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // A text body that is not JSON yields the parser's own message instead of the transport
    // description.
    if (document.isNull()) {
        return parseError.errorString();
    }
    if (!document.isObject() || !document.object().contains(QStringLiteral("description"))) {
        // JSON without a "description" key, or one that is not an object, falls back to the
        // transport description.
        return description;
    }
    const QJsonValue reason = document.object().value(QStringLiteral("description"));
    // A "description" that is not a string yields no text, so the completion gets neither links
    // nor a reason.
    return reason.isString() ? std::optional(reason.toString()) : std::nullopt;
}

QString linksUrlText() {
    return APIServiceCore::baseURL() + QStringLiteral("/RBTPWA/GETPWATOKEN");
}

QString unsupportedUrl() {
    return QStringLiteral("URL not supported");
}

void requestLinks(platform::HeaderList headers, Completion complete, const QObject* context) {
    // The unsupported text is given as urlFailure, matching what pivorell posts when its early URL
    // check fails.
    APIServiceCore::send<PivorellResponse>(
        {.urlText = linksUrlText(), .headers = std::move(headers), .urlFailure = unsupportedUrl()},
        [complete = std::move(complete)](platform::DataResponse<PivorellResponse> response) {
            if (response.result) {
                finish(complete, std::move(response.result->data), std::nullopt);
            } else {
                finish(complete, std::nullopt, failureText(response));
            }
        },
        context);
}

}  // namespace

void APIServiceCore::Pivorell::pivorell(const std::optional<QString>& token, Completion complete,
                                        const QObject* context) {
    // An empty token counts as none, so "" also takes the fallback path.
    if (token && !token->isEmpty()) {
        requestLinks(defaultHeaders(), std::move(complete), context);
        return;
    }
    // The guard is built once, so every later step, posted or after sign-in, still answers to the
    // caller's context.
    const platform::RequestContext guarded(context);
    // Checked before signing in, so the caller hears what is really wrong.
    if (!platform::makeUrl(linksUrlText())) {
        guarded.post([complete = std::move(complete)] { finish(complete, std::nullopt, unsupportedUrl()); });
        return;
    }
    const QString fallbackToken = platform::ServiceConfig::current().fallbackSignInToken;
    // Without a fallback token nothing is sent; the reason is logged and posted to the guarded
    // completion.
    if (fallbackToken.isEmpty()) {
        const QString reason =
            QStringLiteral("No user is signed in and no fallback sign-in token is configured.");
        log(LogLevel::alert, reason);
        guarded.post([complete = std::move(complete), reason] { finish(complete, std::nullopt, reason); });
        return;
    }
    // The shared account's session is this request's alone: it is never
    // stored as the user's.
    Login::logInWithoutStoring(
        fallbackToken,
        [complete = std::move(complete), guarded](std::optional<QString> sessionToken,
                                                  std::optional<QString> error) mutable {
            if (!sessionToken) {
                // A failed sign-in passes Login's error text on unchanged, and no links request is
                // made.
                finish(complete, std::nullopt, std::move(error));
                return;
            }
            // The links request carries the fallback session in its headers and answers to the
            // caller's context through the guard's object.
            requestLinks(defaultHeaders(*sessionToken), std::move(complete), guarded.object());
        },
        context);
}

}  // namespace varnoli
