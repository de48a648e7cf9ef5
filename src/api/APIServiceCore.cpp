/*
 * Supplies the service layer's shared pieces: the two base URLs, read from the current service
 * configuration on every call, the text for a URL that cannot be made, the conversion of an
 * Endpoint into an HTTP request, and the default header set that each Endpoint reads when it is
 * built.
 */
#include "api/APIServiceCore.h"

#include "core/AppData.h"
#include "platform/ServiceConfig.h"

namespace varnoli {

QString APIServiceCore::baseURL() {
    return platform::ServiceConfig::current().apiBaseUrl;
}

QString APIServiceCore::rbtBaseURL() {
    return platform::ServiceConfig::current().rbtBaseUrl;
}

QString APIServiceCore::unmadeUrlDescription() {
    return QStringLiteral("The request's address is not a valid URL.");
}

// A URL text that makes no URL becomes a Configuration error carrying the endpoint's own
// urlFailure, so a family that set its own text reports that text; otherwise each part moves into
// the request unchanged.
std::expected<platform::HttpRequest, platform::HttpError> APIServiceCore::httpRequest(Endpoint endpoint) {
    const std::optional<QUrl> url = platform::makeUrl(endpoint.urlText);
    if (!url) {
        return std::unexpected(
            platform::HttpError{platform::HttpError::Kind::Configuration, std::move(endpoint.urlFailure)});
    }
    return platform::HttpRequest{*url, std::move(endpoint.method), std::move(endpoint.headers),
                                 std::move(endpoint.body)};
}

platform::HeaderList APIServiceCore::defaultHeaders() {
    // Built per request: a token stored by a later sign-in is sent from then on.
    return defaultHeaders(AppData::shared().loginToken().value_or(QString()));
}

// With no stored token the overload above passes an empty string, so Authorization is then just
// "Bearer " with nothing after it.
platform::HeaderList APIServiceCore::defaultHeaders(const QString& token) {
    return {
        {"Client", "2"},
        {"Authorization", "Bearer " + token.toUtf8()},
        {"Content-Type", "application/json"},
        {"clienttype", "iOS"},
    };
}

}  // namespace varnoli
