#include "Catalogue.h"

#include <nlohmann/json.hpp>

namespace varnoli::stub {

namespace {

constexpr std::string_view kBearer = "Bearer ";

Reply signIn(const RecordedRequest& request) {
    const std::string authorization = request.header("Authorization").value_or("");
    const std::string hostToken =
        authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : std::string();
    if (hostToken.empty() || hostToken == "invalid") {
        return Reply::json(401, nlohmann::ordered_json{{"status", "401"}, {"message", "Invalid user token"}}.dump());
    }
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

}  // namespace

void registerSignInRoutes(RouteTable& routes) { routes.add("GET", "/api/v5/myzr/Login", signIn); }

}  // namespace varnoli::stub
