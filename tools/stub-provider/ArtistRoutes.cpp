/*
 * Serves the artist pages of the demo catalogue: the popular-artist list straight from a fixture,
 * and the songs, albums and own playlist of the artist that the "id" query names. Each of the
 * three handlers looks the artist up first and answers notFound("Artist") when the id is missing
 * or unknown. It then adds its list and the shared fields ("fav", "follow", "image") to a success
 * body, and catalogueReply sends it.
 */
#include "Catalogue.h"
#include "CatalogueItems.h"

namespace varnoli::stub {

namespace {

const demo::Artist* requestedArtist(const RecordedRequest& request) {
    // A missing "id" is looked up as the empty string, so it takes the not-found path in every
    // handler.
    return demo::findArtist(queryValue(request, "id").value_or(""));
}

bool isBy(const demo::Song& song, const demo::Artist& artist) {
    // A song holds no artist of its own, so its artist is reached through its album.
    return demo::albumOf(song).artistId == artist.id;
}

Reply artistSongs(const RecordedRequest& request) {
    const demo::Artist* artist = requestedArtist(request);
    if (!artist) {
        return notFound("Artist");
    }
    Json data = Json::array();
    for (const demo::Song* song : songsWhere([&](const demo::Song& s) { return isBy(s, *artist); })) {
        Json item = songItem(*song);
        // Adds the artist's name, the play count and the album title, which songItem does not
        // carry.
        item.update({{"artistname", artist->name},
                     {"TotalPlay", song->plays},
                     {"AlbumName", demo::albumOf(*song).title}});
        data.push_back(std::move(item));
    }
    Json body = success();
    // "total" is read before the array is moved into "data", since the elements of a braced list
    // are evaluated from left to right.
    body.update({{"total", data.size()},
                 {"data", std::move(data)},
                 {"type", "A"},
                 {"fav", "0"},
                 {"image", imageUrl("artist", artist->id)},
                 {"follow", "0"},
                 {"name", artist->name},
                 {"MonthlyListener", artist->monthlyListeners}});
    return catalogueReply(request, body);
}

Reply artistAlbums(const RecordedRequest& request) {
    const demo::Artist* artist = requestedArtist(request);
    if (!artist) {
        return notFound("Artist");
    }
    Json data = Json::array();
    // Keeps the artist's albums in catalogue order. Unlike the songs route, this reply has no
    // total.
    for (const demo::Album& album : demo::albums()) {
        if (album.artistId == artist->id) {
            data.push_back(albumItem(album));
        }
    }
    Json body = success();
    body.update({{"type", "R"},
                 {"fav", "0"},
                 {"data", std::move(data)},
                 {"image", imageUrl("artist", artist->id)},
                 {"follow", "0"},
                 {"isPaid", false}});
    return catalogueReply(request, body);
}

// An artist without a playlist of their own gets an empty "PlayListId".
Reply artistPlaylist(const RecordedRequest& request) {
    const demo::Artist* artist = requestedArtist(request);
    if (!artist) {
        return notFound("Artist");
    }
    // With no playlist, both image fields and "PlayListId" stay empty strings rather than being
    // left out.
    const std::string image = artist->playlistId.empty() ? "" : imageUrl("playlist", artist->playlistId);
    Json body = success();
    body.update({{"type", "P"},
                 {"fav", "0"},
                 {"image", image},
                 {"follow", "0"},
                 {"PlayListId", artist->playlistId},
                 {"PlayListImage", image}});
    return catalogueReply(request, body);
}

}  // namespace

void registerArtistRoutes(RouteTable& routes) {
    routes.add("GET", "/api/v5/artist/getpopularartist", fixtureRoute("PopularArtistResponse.json"));
    routes.add("GET", "/api/v5/Artist/GetArtistContent", artistSongs);
    routes.add("GET", "/api/v5/Artist/ArtistAlbumsbyidtype", artistAlbums);
    routes.add("GET", "/api/v5/Artist/ArtistPlayList", artistPlaylist);
}

}  // namespace varnoli::stub
