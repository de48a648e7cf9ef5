/*
 * Stands in for the artist-information service's artist.getinfo call, answering from the demo
 * catalogue. A request is checked in a fixed order: first a missing or empty api_key, then a
 * method other than artist.getinfo, then an unknown artist. Each failure gets the service's own
 * error body with status 200. A found artist gets a summary that ends in a link to a page address
 * built from the artist's name.
 */
#include "Catalogue.h"
#include "CatalogueReplies.h"
#include "DemoCatalogue.h"

namespace varnoli::stub {

namespace {

constexpr std::string_view kArtistPages = "https://artistinfo.example/music/";

// The service answers its errors with status 200 and a body of its own.
Reply serviceError(int code, std::string_view message) {
    return Reply::json(200, Json{{"error", code}, {"message", message}, {"links", Json::array()}}.dump());
}

// Spaces become "+" and "&" becomes "%26", and every other character passes unchanged, so "Rock &
// Roll" gives "Rock+%26+Roll".
std::string pageName(std::string_view name) {
    std::string page;
    for (const char c : name) {
        page += c == ' ' ? "+" : c == '&' ? "%26" : std::string(1, c);
    }
    return page;
}

// artist.getinfo of the artist-information service: a summary ending in a link to the artist's page.
Reply artistInfo(const RecordedRequest& request) {
    if (queryValue(request, "api_key").value_or("").empty()) {
        return serviceError(10, "Invalid API key - You must be granted a valid key by the service");
    }
    if (queryValue(request, "method") != "artist.getinfo") {
        return serviceError(3, "Invalid Method - No method with that name in this package");
    }
    const demo::Artist* artist = demo::findArtistNamed(queryValue(request, "artist").value_or(""));
    if (!artist) {
        return serviceError(6, "The artist you supplied could not be found");
    }
    const std::string page = std::string(kArtistPages) + pageName(artist->name);
    const std::string link = "<a href=\"" + page + "\">Read more on the artist page</a>";
    // With no biography the summary is the link alone, with no leading space.
    const std::string summary =
        artist->biography.empty() ? link : std::string(artist->biography) + " " + link;
    const Json body{
        {"artist",
         {{"name", artist->name},
          {"url", page},
          {"bio", {{"published", "01 Jan 2024, 00:00"}, {"summary", summary}, {"content", summary}}}}}};
    return Reply::json(200, body.dump());
}

}  // namespace

void registerArtistInfoRoutes(RouteTable& routes) {
    routes.add("GET", "/2.0/", artistInfo);
}

}  // namespace varnoli::stub
