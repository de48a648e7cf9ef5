/*
 * Registers the catalogue's GET routes. Home pages and sections come from the home feed and its
 * fixture, album and track pages are built from the demo catalogue, and latest videos and radios
 * are fixed fixture replies. Built bodies start from success(), add the keys each reply carries,
 * and go through catalogueReply for the image rewrite. A missing or unknown id gives the notFound
 * 404 body.
 */
#include "Catalogue.h"
#include "CatalogueItems.h"
#include "Fixtures.h"
#include "HomeFeed.h"

namespace varnoli::stub {

namespace {

Reply homePage(const RecordedRequest& request) {
    // A missing pageNumber is passed on as an empty string, and homeFeedPage decides what that
    // selects.
    return catalogueReply(request, homeFeedPage(queryValue(request, "pageNumber").value_or("")));
}

// A home section by its code, as the home feed has it.
Reply section(const RecordedRequest& request) {
    const std::string code = queryValue(request, "patchCode").value_or("");
    for (const Json& patch : fixtureData("HomeResponse.json")) {
        // The first section whose Code matches is wrapped with total 1 and its own ContentType as
        // the reply type. An empty or unknown code falls through to the 404.
        if (patch["Code"] == code) {
            Json body = success();
            body.update({{"data", patch},
                         {"total", 1},
                         {"type", patch["ContentType"]},
                         {"fav", "0"},
                         {"image", ""},
                         {"follow", "0"},
                         {"MonthlyListener", "0"}});
            return catalogueReply(request, body);
        }
    }
    return notFound("Section");
}

Reply albumSongs(const RecordedRequest& request) {
    const demo::Album* album = demo::findAlbum(queryValue(request, "id").value_or(""));
    if (!album) {
        return notFound("Album");
    }
    const demo::Artist& artist = demo::artistOf(*album);
    Json tracks = Json::array();
    // The album's songs come most played first; for album 5101 that is 71001 (48210 plays), then
    // 71002, 71003 and 71004.
    for (const demo::Song* song : songsWhere([&](const demo::Song& s) { return s.albumId == album->id; })) {
        Json item = songItem(*song);
        // Both artist keys are set here because songItem leaves the artist keys to each reply.
        item.update({{"artist", artist.name}, {"artistname", artist.name}});
        tracks.push_back(std::move(item));
    }
    Json body = success();
    body.update({{"type", "R"},
                 {"fav", "0"},
                 {"data", std::move(tracks)},
                 {"image", imageUrl("album", album->id)},
                 {"follow", "0"},
                 {"isPaid", false},
                 {"albumName", album->title},
                 {"artistName", artist.name},
                 {"artistId", artist.id},
                 {"albumImage", imageUrl("album", album->id)}});
    return catalogueReply(request, body);
}

Reply singleTrack(const RecordedRequest& request) {
    const demo::Song* song = demo::findSong(queryValue(request, "id").value_or(""));
    if (!song) {
        return notFound("Track");
    }
    const demo::Album& album = demo::albumOf(*song);
    Json track = songItem(*song);
    track["artistname"] = demo::artistOf(album).name;
    Json body = success();
    body.update({{"type", "S"},
                 {"fav", "0"},
                 {"data", std::move(track)},
                 {"image", imageUrl("album", album.id)},
                 {"follow", "0"},
                 {"isPaid", false}});
    return catalogueReply(request, body);
}

Reply latestTracks(const RecordedRequest& request) {
    // All songs are taken most played first, then stable-sorted by album release date, newest
    // first, so one album's songs keep their play order. Comparing yyyy-MM-dd text gives date
    // order.
    std::vector<const demo::Song*> newest = songsWhere([](const demo::Song&) { return true; });
    std::ranges::stable_sort(newest, std::greater{},
                             [](const demo::Song* song) { return demo::albumOf(*song).releaseDate; });
    // Keeps the six newest: three songs of 5103 (2024-02-20), two of 5107 (2023-08-25), then
    // 71001, the most played song of 5101 (2023-06-14).
    newest.resize(6);
    Json data = Json::array();
    for (const demo::Song* song : newest) {
        data.push_back(latestSongItem(*song));
    }
    Json body = success();
    body["data"] = std::move(data);
    return catalogueReply(request, body);
}

}  // namespace

void registerCatalogueRoutes(RouteTable& routes) {
    // Two paths below lead to albumSongs, so both album requests get the same reply.
    routes.add("GET", "/api/v5/ClientHomeContent/GetHomeContentV2", homePage);
    routes.add("GET", "/api/v5//patch/getpatchdata", section);
    routes.add("GET", "/api/v5/album/GetAlbumDetailsFC", albumSongs);
    routes.add("GET", "/api/v5/Album/GetAlbumContent", albumSongs);
    routes.add("GET", "/api/v5/Track/singletrack", singleTrack);
    routes.add("GET", "/api/v5/track/GetLatestTrack", latestTracks);
    routes.add("GET", "/api/v5/video/getlatestVideo", fixtureRoute("PopularVideoResponse.json"));
    routes.add("GET", "/api/v5/myzr/getradiosdataall", fixtureRoute("RadioResponse.json"));
}

}  // namespace varnoli::stub
