/*
 * Stands in for the caller-tune backend. It covers three calls: the one that hands out the web
 * pages' addresses, the operator's check of which songs are offered as tunes, and the
 * subscription. Request bodies are parsed without exceptions, so a malformed body becomes a
 * discarded value that fails the shape checks and is answered with 400. Both the check and the
 * subscription decide "offered" with isTune alone, from the last character of the content id, so
 * the two calls agree for every song.
 */
#include "Catalogue.h"
#include "Fixtures.h"
#include "SessionToken.h"

#include <nlohmann/json.hpp>

namespace varnoli::stub {

namespace {

using nlohmann::ordered_json;

// The demo operator offers a song as a caller tune when its id ends in an odd digit.
bool isTune(const std::string& contentId) {
    // "71001" ends in '1' and is a tune, while "71002" is not. An empty id, or one ending in a
    // non-digit, is never a tune.
    return !contentId.empty() && std::isdigit(static_cast<unsigned char>(contentId.back())) &&
           (contentId.back() - '0') % 2 == 1;
}

bool hasTexts(const nlohmann::json& object, std::initializer_list<const char*> keys) {
    // A non-object, a missing key or a non-string value fails the check, so a numeric ContentId is
    // refused.
    return object.is_object() && std::ranges::all_of(keys, [&object](const char* key) {
               return object.contains(key) && object[key].is_string();
           });
}

Reply pageLinks(const RecordedRequest& request) {
    // The 401 comes before the fixture is read, so a request without a session never sees the page
    // addresses.
    if (sessionToken(request).empty()) {
        return Reply::json(401, ordered_json{{"description", "Sign in to use caller tunes"}}.dump());
    }
    auto reply = ordered_json::parse(fixture("PivorellResponse.json"));
    // The pages are the stub's own, on the host the request reached.
    reply["data"]["pwaUrl"] = callerTunePageUrl(request, "/pwa/home");
    // callerTunePageUrl adds the page token to the main and top-chart addresses but leaves the
    // return address without it.
    reply["data"]["pwatopchartURL"] = callerTunePageUrl(request, "/pwa/topchart");
    reply["data"]["redirectUrl"] = callerTunePageUrl(request, "/pwa/close");
    return Reply::json(200, reply.dump());
}

Reply tuneStatus(const RecordedRequest& request) {
    const auto songs = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    // An empty array passes this check and gets a 200 with totalRecords 0.
    const bool valid = songs.is_array() && std::ranges::all_of(songs, [](const nlohmann::json& song) {
                           return hasTexts(song, {"ContentId", "ArtistId"});
                       });
    if (!valid) {
        return Reply::json(400, ordered_json{{"status", 400},
                                             {"message", "Invalid request"},
                                             {"totalRecords", 0},
                                             {"data", ordered_json::array()},
                                             {"error", "Expected a list of ContentId and ArtistId"}}
                                    .dump());
    }
    ordered_json data = ordered_json::array();
    for (const auto& song : songs) {
        // The conversion to std::string holds because every entry was checked above to have a
        // string ContentId.
        const std::string contentId = song["ContentId"];
        data.push_back(
            {{"contentId", contentId}, {"artistId", song["ArtistId"]}, {"isTune", isTune(contentId)}});
    }
    return Reply::json(
        200,
        ordered_json{{"status", 200}, {"message", "Success"}, {"totalRecords", data.size()}, {"data", data}}
            .dump());
}

Reply subscribe(const RecordedRequest& request) {
    const auto body = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    auto reply = ordered_json::parse(fixture("RBTSetResponse.json"));
    // Only the subscription classes "NAYCE" and "OT30" are accepted. Anything else rewrites the
    // fixture's body into a FAILED reply with status 400 in both the body and the response.
    if (!hasTexts(body, {"contentId", "artistId", "subscriptionClass"}) ||
        (body["subscriptionClass"] != "NAYCE" && body["subscriptionClass"] != "OT30")) {
        reply["status"] = 400;
        reply["data"] = {{"remarks", "FAILED"}, {"message", "The request was not understood."}};
        return Reply::json(400, reply.dump());
    }
    // A well-formed request for a song that is not offered still gets 200, with remarks
    // NOT_OFFERED.
    reply["data"] = isTune(body["contentId"])
                        ? ordered_json{{"remarks", "SUCCESS"}, {"message", "Your caller tune is set."}}
                        : ordered_json{{"remarks", "NOT_OFFERED"},
                                       {"message", "This song is not offered as a caller tune."}};
    return Reply::json(200, reply.dump());
}

}  // namespace

void registerCallerTuneRoutes(RouteTable& routes) {
    routes.add("GET", "/api/v5/RBTPWA/GETPWATOKEN", pageLinks);
    routes.add("POST", "/rbt/api/DorvanetixRbt/DorvanetixRbtCheck", tuneStatus);
    routes.add("POST", "/rbt/api/DorvanetixRbt", subscribe);
}

}  // namespace varnoli::stub
