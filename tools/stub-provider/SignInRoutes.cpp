/*
 * Registers the stub's two sign-in routes. A GET login turns a host bearer token into a session
 * token and a fixed demo profile. A POST token request needs non-empty Client and ClientKey
 * headers and a JSON object body with an "msisdn", and answers with an operator token built from
 * that number.
 */
#include "Catalogue.h"

#include <nlohmann/json.hpp>

namespace varnoli::stub {

namespace {

constexpr std::string_view kBearer = "Bearer ";

Reply signIn(const RecordedRequest& request) {
    const std::string authorization = request.header("Authorization").value_or("");
    const std::string hostToken =
        authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : std::string();
    // A missing or non-Bearer header, and the literal token "invalid", give 401.
    if (hostToken.empty() || hostToken == "invalid") {
        return Reply::json(
            401, nlohmann::ordered_json{{"status", "401"}, {"message", "Invalid user token"}}.dump());
    }
    // The session token is a hash of the host token, so within one run the same host token always
    // signs in to the same session.
    const nlohmann::ordered_json body{
        {"status", "200"},
        {"message", "Success"},
        {"data",
         {{"Token", "session-" + std::to_string(std::hash<std::string>{}(hostToken))},
          {"msisdn", "8801700000000"},
          {"fullName", "Demo Listener"},
          {"gender", "F"},
          {"userPic", ""}}},
    };
    return Reply::json(200, body.dump());
}

// Operator token for a phone number; refuses requests without the client pair.
Reply operatorToken(const RecordedRequest& request) {
    // A body that fails to parse yields a discarded value rather than an exception. It is not an
    // object, so the number stays empty and the reply is 400.
    const auto body = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    const std::string number = body.is_object() ? body.value("msisdn", "") : "";
    if (request.header("Client").value_or("").empty() || request.header("ClientKey").value_or("").empty() ||
        number.empty()) {
        return Reply::json(400, nlohmann::ordered_json{{"Message", "Invalid request"}}.dump());
    }
    // For example, msisdn "123" gives accessToken "operator-123", valid for 3600.
    const nlohmann::ordered_json reply{
        {"Message", "Success"},
        {"data", {{"accessToken", "operator-" + number}, {"tokenType", "Bearer"}, {"expire", 3600}}},
    };
    return Reply::json(200, reply.dump());
}

}  // namespace

void registerSignInRoutes(RouteTable& routes) {
    routes.add("GET", "/api/v5/myzr/Login", signIn);
    routes.add("POST", "/api/v5/myzr/gettoken", operatorToken);
}

}  // namespace varnoli::stub
