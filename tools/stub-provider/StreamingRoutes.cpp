#include "Catalogue.h"
#include "CatalogueReplies.h"
#include "Fixtures.h"
#include "SessionToken.h"

#include <nlohmann/json.hpp>

namespace varnoli::stub {

namespace {

// Names the demo catalogue refuses, by their first path segment.
constexpr std::string_view kPremium = "premium/";
constexpr std::string_view kRestricted = "restricted/";
constexpr std::string_view kVideo = "video/";

Reply message(int status, const std::string& text) {
    return Reply::json(status,
                       nlohmann::ordered_json{{"Status", std::to_string(status)}, {"Message", text}}.dump());
}

// The stream or download address of a track: a generated tone on this stub,
// or a generated video for a video.
Reply pathReply(const RecordedRequest& request, int noSessionStatus) {
    if (sessionToken(request).empty()) {
        return message(noSessionStatus, "Session expired");
    }
    const std::string name = queryValue(request, "name").value_or("");
    if (name.starts_with(kPremium)) {
        return message(402, "This track needs a premium subscription");
    }
    if (name.starts_with(kRestricted)) {
        return message(409, "This track is not available in your region");
    }
    if (name.empty()) {
        return message(200, "No track was named");
    }
    auto reply = nlohmann::ordered_json::parse(fixture("PlayURLResponse.json"));
    reply["Data"] =
        name.starts_with(kVideo) ? generatedVideoUrl(request, name) : generatedAudioUrl(request, name);
    return Reply::json(200, reply.dump());
}

}  // namespace

void registerStreamingRoutes(RouteTable& routes) {
    routes.add("GET", "/api/v5/clientstreaming/getpth",
               [](const RecordedRequest& request) { return pathReply(request, 401); });
    routes.add("GET", "/api/v5/clientstreaming/getdwnpth",
               [](const RecordedRequest& request) { return pathReply(request, 400); });
}

}  // namespace varnoli::stub
