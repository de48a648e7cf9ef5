/*
 * Registers POST routes that accept activity reports and a play-status ping. Each answers with a
 * fixed JSON status and stores nothing. Report routes check only that the body parses as a JSON
 * object.
 */
#include "Catalogue.h"

#include <nlohmann/json.hpp>

namespace varnoli::stub {

namespace {

// Every report is accepted when its body is a JSON object; nothing is kept.
Reply acceptReport(const RecordedRequest& request) {
    // An empty body, invalid JSON, an array or a scalar all give 400.
    const auto body = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    if (!body.is_object()) {
        return Reply::json(400, R"({"Status":"400","Message":"Expected a JSON object"})");
    }
    return Reply::json(200, R"({"Status":"200","Message":"Success"})");
}

Reply acceptPing(const RecordedRequest&) {
    return Reply::json(200, R"({"Status":"200","Message":"Success"})");
}

}  // namespace

void registerTrackingRoutes(RouteTable& routes) {
    // All six report paths share the same handler. The ping at play/status answers 200 whatever
    // its body.
    for (const char* path :
         {"/api/v5/ClientActivity/UserHistory", "/api/v5/ClientPodcast/PodcastUserHistoryV3",
          "/api/v5/ClientActivity/Livepodcasthistory", "/api/v5/ClientActivity/PatchClickhistory",
          "/api/v5/ClientActivity/UserSession", "/api/v5/DownloadHistory/DownloadHistoryPostV2"}) {
        routes.add("POST", path, acceptReport);
    }
    routes.add("POST", "/api/v5/streaming/play/status", acceptPing);
}

}  // namespace varnoli::stub
