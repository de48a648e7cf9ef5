#pragma once

#include "StubProvider.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace varnoli::stub {

using Json = nlohmann::ordered_json;

// The value of `key` in the request's query, percent-decoded, or nothing.
std::optional<std::string> queryValue(const RecordedRequest& request, std::string_view key);

// A catalogue reply. Image addresses of the sample data are rewritten to the
// stub's own image route on the host the request came to, so the demo loads
// every picture locally.
Reply catalogueReply(const RecordedRequest& request, std::string_view body, int status = 200);
Reply catalogueReply(const RecordedRequest& request, const Json& body, int status = 200);

// A route that answers with the reply fixture `name` as it is.
Handler fixtureRoute(std::string name);

// What the service answers for an id it does not know.
Reply notFound(std::string_view what);

// {"status": "200", "message": "Success"}, for replies to extend.
Json success();

Json fixtureJson(const std::string& name);
// The "data" member of the reply fixture `name`.
Json fixtureData(const std::string& name);

}  // namespace varnoli::stub
