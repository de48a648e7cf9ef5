/*
 * Asks the provider where an item streams from, and turns the reply into either a path or a
 * message for the user. The HTTP status picks the case before the decoded body is looked at. So a
 * 401 or a 402 gets its fixed localized text whatever the body holds, and only 200 and 409 read
 * the body at all.
 */
#include "api/MusicService.h"

#include "core/PlayerMessageKey.h"
#include "models/catalogue/PlayURLResponse.h"

namespace varnoli {

namespace {

using Completion = APIServiceCore::MusicService::Completion;

void handleReply(const platform::DataResponse<PlayURLResponse>& response, const Completion& complete) {
    // Any status not listed, e.g. a 500 whose body decoded with a playURL, still ends in the
    // unable text.
    switch (response.reply.status) {
        case 200:
            if (!response.result) {
                complete(std::nullopt, localized(PlayerMessageKey::unableToGetPlayUrl));
            } else if (response.result->playURL) {
                complete(*response.result->playURL, std::nullopt);
            } else if (response.result->message) {
                complete(std::nullopt, *response.result->message);
            } else {
                // A reply with neither path nor reason still ends the wait.
                complete(std::nullopt, localized(PlayerMessageKey::unableToGetPlayUrl));
            }
            return;
        case 401:
            complete(std::nullopt, localized(PlayerMessageKey::sessionInvalid));
            return;
        case 402:
            complete(std::nullopt, localized(PlayerMessageKey::needsPro));
            return;
        case 409:
            // A refusal without a reason of its own still ends the wait.
            if (response.result) {
                // A decoded 409 passes the provider's own message, falling back to the unable
                // text.
                complete(std::nullopt,
                         response.result->message.value_or(localized(PlayerMessageKey::unableToGetPlayUrl)));
            } else {
                // An undecodable 409 passes the decoding error's description, not a localized
                // text.
                complete(std::nullopt, response.result.error().description);
            }
            return;
        default:
            complete(std::nullopt, localized(PlayerMessageKey::unableToGetPlayUrl));
            return;
    }
}

}  // namespace

void APIServiceCore::MusicService::getStreamingPath(const StreamingPathQuery& query, Completion complete,
                                                    const QObject* context) {
    using platform::percentEncodedQueryValue;
    // Every query value is percent-encoded, so a name holding "&" or "=" cannot split into extra
    // parameters. An empty type or ttype is still sent, as an empty parameter.
    Endpoint endpoint{
        .urlText = baseURL() + QStringLiteral("/clientstreaming/getpth?ptype=") +
                   percentEncodedQueryValue(query.ptype) + QStringLiteral("&type=") +
                   percentEncodedQueryValue(query.type) + QStringLiteral("&ttype=") +
                   percentEncodedQueryValue(query.ttype) + QStringLiteral("&name=") +
                   percentEncodedQueryValue(query.name),
    };
    // An unmade URL arrives without a status, so it gets the unable text too.
    send<PlayURLResponse>(
        std::move(endpoint),
        [complete = std::move(complete)](platform::DataResponse<PlayURLResponse> response) {
            handleReply(response, complete);
        },
        context);
}

}  // namespace varnoli
