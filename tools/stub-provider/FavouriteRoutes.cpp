/*
 * Keeps the user's favourites in memory for one provider and serves fetching, adding and removing
 * them. registerFavouriteRoutes seeds one shared FavouriteList from the favourites fixture's data
 * and captures it in all three handlers, so changes show up in later fetches on the same provider.
 * Each route answers 401 without a session token, and the list is read or changed only under its
 * mutex.
 */
#include "Catalogue.h"
#include "CatalogueReplies.h"
#include "SessionToken.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace varnoli::stub {

namespace {

// The user's favourites as the fetch lists them, shared by the three routes
// of one provider. Handlers run on the server's threads.
struct FavouriteList {
    std::mutex mutex;
    // Items keep the fixture's keys: fetch filters on "ContentType", and change matches on
    // "ContentID" together with "ContentType".
    Json items = Json::array();
};

Reply fetch(FavouriteList& list, const RecordedRequest& request) {
    if (sessionToken(request).empty()) {
        return Reply::json(401, Json{{"status", "401"}, {"message", "Unauthorized"}}.dump());
    }
    const std::string type = queryValue(request, "type").value_or("");
    if (type.empty()) {
        return Reply::json(400, Json{{"status", "400"}, {"message", "Missing type"}}.dump());
    }
    Json data = Json::array();
    {
        std::lock_guard lock(list.mutex);
        // Matching items are copied under the lock, so the reply is built from a snapshot. Items
        // without ContentType read as "", which never matches because an empty type was rejected
        // above.
        std::ranges::copy_if(list.items, std::back_inserter(data),
                             [&type](const Json& item) { return item.value("ContentType", "") == type; });
    }
    Json reply = success();
    reply.update(Json{
        {"type", type}, {"fav", "1"}, {"data", data}, {"image", ""}, {"follow", "0"}, {"isPaid", false}});
    return catalogueReply(request, reply);
}

Json changeReply(const std::string& status, const std::string& type, const std::string& contentId) {
    return Json{{"Status", status}, {"Type", type}, {"ContentId", contentId}};
}

// Adds (POST) or removes (DELETE) the favourite named by the JSON body.
Reply change(FavouriteList& list, const RecordedRequest& request, bool add) {
    if (sessionToken(request).empty()) {
        return Reply::json(401, changeReply("Unauthorized", "", "").dump());
    }
    // With exceptions turned off, a malformed body parses to a discarded value, which fails
    // is_object and gets a 400.
    const Json body = Json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    const bool valid = body.is_object() && body.value("ContentId", Json()).is_string() &&
                       body.value("ContentType", Json()).is_string();
    if (!valid) {
        return Reply::json(400, changeReply("Invalid request", "", "").dump());
    }
    // The request spells the key ContentId, while the list stores it as ContentID.
    const std::string contentId = body["ContentId"];
    const std::string type = body["ContentType"];
    std::lock_guard lock(list.mutex);
    Json& items = list.items;
    const auto stored = std::ranges::find_if(items, [&](const Json& item) {
        return item.value("ContentID", "") == contentId && item.value("ContentType", "") == type;
    });
    // Adding a favourite already present, or removing one that is absent, leaves the list as it is
    // and still answers Success.
    if (add && stored == items.end()) {
        // New entries have only their id and type filled in, so a fetch returns them with an empty
        // title and image.
        items.push_back(Json{{"ContentID", contentId},
                             {"image", ""},
                             {"title", ""},
                             {"ContentType", type},
                             {"Duration", ""},
                             {"fav", "1"},
                             {"PlayCount", 0},
                             {"IsPaid", false},
                             {"Seekable", true},
                             {"ClientValue", 2}});
    } else if (!add && stored != items.end()) {
        items.erase(stored);
    }
    return Reply::json(200, changeReply("Success", type, contentId).dump());
}

}  // namespace

// The user's favourites, kept per provider: fetched by content type, added by
// POST and removed by DELETE; seeded with the favourites fixture's songs.
void registerFavouriteRoutes(RouteTable& routes) {
    const auto list = std::make_shared<FavouriteList>();
    list->items = fixtureJson("FavouriteFetchResponse.json").at("data");
    routes.add("GET", "/api/v5/Favourite/GetFavourite",
               [list](const RecordedRequest& request) { return fetch(*list, request); });
    routes.add("POST", "/api/v5/Favourite",
               [list](const RecordedRequest& request) { return change(*list, request, true); });
    routes.add("DELETE", "/api/v5/Favourite",
               [list](const RecordedRequest& request) { return change(*list, request, false); });
}

}  // namespace varnoli::stub
