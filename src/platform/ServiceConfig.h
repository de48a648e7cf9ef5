#pragma once

#include <QString>

namespace varnoli::platform {

// Where the three outside services live and the credentials the library sends
// them. Each value comes from, in order of precedence: an environment variable
// (for tests and the demo), the host's settings under "varnoli/<key>", then the
// built-in default. Credentials are never logged.
struct ServiceConfig {
    QString apiBaseUrl;           // content provider, path ends in /api/v5
    QString rbtBaseUrl;           // operator caller-tune API, path ends in /rbt/api
    QString artistInfoBaseUrl;    // artist-information service, path /2.0/
    QString operatorClientId;     // "Client" header of the operator-token request
    QString operatorClientKey;    // "ClientKey" header of the operator-token request
    QString fallbackSignInToken;  // sign-in used by the caller-tune links with no user token
    QString artistInfoApiKey;     // "api_key" of the artist-information service
    QString webPageHosts;         // comma-separated hosts the operator's web pages may also open

    // Reads the current values; cheap enough to call per request, so a changed
    // setting is seen by the next request.
    static ServiceConfig current();
};

}  // namespace varnoli::platform
