/*
 * Builds the home feed pages from the HomeResponse.json fixture, keeping its envelope and
 * replacing only its "data" sections. Page 1 reorders the sample sections so Discover carousels
 * come first, adds a banner picture address to each carousel item and completes SmallVideo
 * pictures. Page 2 swaps in two sections built from the demo catalogue, and any other page has no
 * sections.
 */
#include "HomeFeed.h"

#include "CatalogueItems.h"
#include "DemoCatalogue.h"
#include "Fixtures.h"

namespace varnoli::stub {

namespace {

// Page 2's "Most Played" row stops at this many songs, taken in the order songsWhere returns them.
constexpr std::size_t kSecondPageItems = 6;

// Video rows show their items' pictures at the address given, so the
// service sends complete ones.
void completeVideoPictures(Json& section) {
    for (Json& item : section["Data"]) {
        item["image"] = completeImageUrl(item.value("image", ""));
    }
}

// The sample feed with its banner carousel on top, each banner given the
// wide picture the carousel shows, and complete video pictures.
Json firstPage() {
    Json page = fixtureJson("HomeResponse.json");
    Json sections = Json::array();
    // Sections are moved out of the fixture's array one at a time; that array is replaced whole
    // below, so its moved-from entries are never read.
    for (Json& section : page["data"]) {
        if (section["Design"] == "SmallVideo") {
            completeVideoPictures(section);
        }
        if (section["Design"] != "Discover") {
            sections.push_back(std::move(section));
            continue;
        }
        for (Json& item : section["Data"]) {
            // Only a ContentType of "P" picks the playlist path; a missing or other type picks
            // "item", so ContentID "123" typed "P" gives ".../banner/playlist/123.jpg".
            const std::string kind = item.value("ContentType", "item") == "P" ? "playlist" : "item";
            item["Banner"] = "https://cdn.varnoli.example/images/banner/" + kind + "/" +
                             item.value("ContentID", "banner") + ".jpg";
        }
        // Each Discover section goes to the front, so with two of them the later one ends up
        // first.
        sections.insert(sections.begin(), std::move(section));
    }
    page["data"] = std::move(sections);
    return page;
}

Json section(int sort, const std::string& name, const std::string& code, const std::string& contentType,
             const std::string& design, Json items) {
    // "Total" is filled before "Data" takes the items, because braced-list elements are evaluated
    // left to right.
    return Json{{"Sort", sort},
                {"Total", items.size()},
                {"Name", name},
                {"Code", code},
                {"ContentType", contentType},
                {"Design", design},
                {"Data", std::move(items)}};
}

Json secondPage() {
    Json songs = Json::array();
    for (const demo::Song* song : songsWhere([](const demo::Song&) { return true; })) {
        if (songs.size() == kSecondPageItems) {
            break;
        }
        songs.push_back(contentItem(*song));
    }
    Json albums = Json::array();
    for (const demo::Album& album : demo::albums()) {
        Json item = albumItem(album);
        item["Artist"] = demo::artistOf(album).name;
        albums.push_back(std::move(item));
    }
    Json page = fixtureJson("HomeResponse.json");
    page["data"] = Json::array({section(10, "Most Played", "PT1010", "S", "Track", std::move(songs)),
                                section(11, "Albums for You", "PT1011", "R", "Release", std::move(albums))});
    return page;
}

}  // namespace

Json homeFeedPage(const std::string& pageNumber) {
    if (pageNumber == "1") {
        return firstPage();
    }
    if (pageNumber == "2") {
        return secondPage();
    }
    // A page such as "3", or one written "01", gets the envelope with no sections.
    Json page = fixtureJson("HomeResponse.json");
    page["data"] = Json::array();
    return page;
}

}  // namespace varnoli::stub
