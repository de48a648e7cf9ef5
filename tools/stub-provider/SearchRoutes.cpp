/*
 * Answers keyword search and top-trending requests from the demo catalogue and the popular-video
 * fixture. A search reply holds seven sections, each a success() envelope tagged with a type code
 * and carrying the hits of one kind. Matching is a case-insensitive substring test on names,
 * titles, artists or presenters, and an empty keyword skips every hit function, so all sections
 * come back empty. The album section switches to curated playlists typed "P" when no album matches
 * but a playlist does. Trending returns the first eight catalogue songs for type "S", every
 * fixture video for "V" and an empty list otherwise.
 */
#include "Catalogue.h"
#include "CatalogueItems.h"

namespace varnoli::stub {

namespace {

// Each section is a full success envelope of its own, nested inside the reply's data.
Json searchSection(std::string_view type, Json items) {
    Json section = success();
    section.update({{"type", type}, {"data", std::move(items)}});
    return section;
}

Json artistHits(std::string_view keyword) {
    Json hits = Json::array();
    // Featured artists are found by their whole name, as their chips search it.
    const auto matches = [keyword](const demo::Artist& artist, bool featured) {
        // For a featured artist the keyword must also be as long as the name, which together with
        // the substring test means the whole name ignoring case. So "Nova" finds "Nova Lane" among
        // plain artists but not among featured ones.
        return demo::containsIgnoringCase(artist.name, keyword) &&
               (!featured || artist.name.size() == keyword.size());
    };
    // Plain artists come first, then featured ones, so an artist in both lists who is searched by
    // full name is listed twice.
    for (const bool featured : {false, true}) {
        for (const demo::Artist& artist : featured ? demo::featuredArtists() : demo::artists()) {
            if (!matches(artist, featured)) {
                continue;
            }
            hits.push_back({{"ContentID", artist.id},
                            {"image", imageUrl("artist", artist.id)},
                            {"title", artist.name},
                            {"ContentType", "A"},
                            {"Duration", "0"},
                            {"ArtistId", artist.id},
                            {"Artist", artist.name},
                            {"ArtistImage", imageUrl("artist", artist.id)},
                            {"Follower", artist.followers}});
        }
    }
    return hits;
}

// Curated playlists; the provider sends them in the album slot, typed "P",
// when no album matches.
Json playlistHits(std::string_view keyword) {
    Json hits = Json::array();
    for (const demo::Playlist& playlist : demo::playlists()) {
        if (demo::containsIgnoringCase(playlist.name, keyword)) {
            hits.push_back({{"ContentID", playlist.id},
                            {"image", imageUrl("playlist", playlist.id)},
                            {"title", playlist.name},
                            {"ContentType", "P"},
                            {"Duration", "0"}});
        }
    }
    return hits;
}

Json albumHits(std::string_view keyword) {
    Json hits = Json::array();
    for (const demo::Album& album : demo::albums()) {
        const demo::Artist& artist = demo::artistOf(album);
        // An album matches by its own title or by its artist's name, so searching an artist's name
        // lists all of that artist's albums.
        if (demo::containsIgnoringCase(album.title, keyword) ||
            demo::containsIgnoringCase(artist.name, keyword)) {
            hits.push_back({{"ContentID", album.id},
                            {"image", imageUrl("album", album.id)},
                            {"title", album.title},
                            {"ContentType", "R"},
                            {"Duration", "0"},
                            {"ArtistId", artist.id},
                            {"Artist", artist.name},
                            {"AlbumId", album.id},
                            {"AlbumName", album.title},
                            {"CreateDate", std::string(album.releaseDate) + " 09:00:00"}});
        }
    }
    return hits;
}

Json trackHits(std::string_view keyword) {
    Json hits = Json::array();
    // A song matches by its title or by the name of its album's artist.
    for (const demo::Song* song : songsWhere([keyword](const demo::Song& s) {
             return demo::containsIgnoringCase(s.title, keyword) ||
                    demo::containsIgnoringCase(demo::artistOf(demo::albumOf(s)).name, keyword);
         })) {
        hits.push_back(contentItem(*song));
    }
    return hits;
}

Json videoHits(std::string_view keyword) {
    Json hits = Json::array();
    for (const Json& video : fixtureData("PopularVideoResponse.json")) {
        // Videos match by title or artist; each hit is a copy of the fixture entry with its
        // picture address completed.
        if (demo::containsIgnoringCase(video["title"].get<std::string>(), keyword) ||
            demo::containsIgnoringCase(video["Artist"].get<std::string>(), keyword)) {
            Json hit = video;
            hit["image"] = completeImageUrl(video["image"].get<std::string>());
            hits.push_back(std::move(hit));
        }
    }
    return hits;
}

Json showHits(std::string_view keyword) {
    Json hits = Json::array();
    for (const demo::PodcastShow& show : demo::podcastShows()) {
        // Shows match by name or presenter; the show id goes out as text.
        if (demo::containsIgnoringCase(show.name, keyword) ||
            demo::containsIgnoringCase(show.presenter, keyword)) {
            const std::string id = std::to_string(show.id);
            hits.push_back({{"ContentID", id},
                            {"image", imageUrl("podcast", id)},
                            {"title", show.name},
                            {"ContentType", "PD" + std::string(show.code)},
                            {"Duration", "0"},
                            {"Type", "PS"},
                            {"Artist", show.presenter}});
        }
    }
    return hits;
}

// Each part of a matching episode.
Json podcastTrackHits(std::string_view keyword) {
    Json hits = Json::array();
    for (const demo::PodcastShow& show : demo::podcastShows()) {
        for (const demo::Episode& episode : show.episodes) {
            if (!demo::containsIgnoringCase(episode.name, keyword)) {
                continue;
            }
            // Hits are made per part, with ids of episode id * 10 + part as in trackList. Every
            // title gets " (Part n)", even for a one-part episode.
            const std::string id = std::to_string(episode.id);
            for (int part = 1; part <= episode.parts; ++part) {
                const std::string number = std::to_string(part);
                hits.push_back(
                    {{"ContentID", std::to_string(episode.id * 10 + part)},
                     {"image", imageUrl("episode", id)},
                     {"title", std::string(episode.name) + " (Part " + number + ")"},
                     {"ContentType", "PD" + std::string(show.code)},
                     {"Duration", episode.duration},
                     {"Type", "PT"},
                     {"PlayUrl", "podcast/" + std::string(show.code) + "/" + id + "/part-" + number + ".mp3"},
                     {"Artist", show.presenter},
                     {"AlbumId", id}});
            }
        }
    }
    return hits;
}

Json episodeHits(std::string_view keyword) {
    Json hits = Json::array();
    for (const demo::PodcastShow& show : demo::podcastShows()) {
        for (const demo::Episode& episode : show.episodes) {
            if (demo::containsIgnoringCase(episode.name, keyword)) {
                const std::string id = std::to_string(episode.id);
                // "Type" here is the show's code, where show hits use "PS" and part hits "PT".
                hits.push_back({{"ContentID", id},
                                {"image", imageUrl("episode", id)},
                                {"title", episode.name},
                                {"ContentType", "PD" + std::string(show.code)},
                                {"Duration", episode.duration},
                                {"Type", show.code},
                                {"Artist", show.presenter},
                                {"AlbumId", id}});
            }
        }
    }
    return hits;
}

// Every section of the catalogue whose items match the keyword; an empty keyword matches nothing.
Reply search(const RecordedRequest& request) {
    const std::string keyword = queryValue(request, "keyword").value_or("");
    // Each hit function is passed by pointer, so none of them runs for an empty keyword.
    const auto matches = [&keyword](Json (*hits)(std::string_view)) {
        return keyword.empty() ? Json::array() : hits(keyword);
    };
    Json albums = matches(albumHits);
    // Playlists only fill the slot when no album matched and a playlist did; the playlist search
    // runs once for the test and again for the section. Otherwise the slot is an "R" section,
    // empty or not.
    Json albumSlot = albums.empty() && !matches(playlistHits).empty()
                         ? searchSection("P", matches(playlistHits))
                         : searchSection("R", std::move(albums));
    Json body = success();
    body["data"] = {
        {"Artist", searchSection("A", matches(artistHits))},
        {"Album", std::move(albumSlot)},
        {"Track", searchSection("S", matches(trackHits))},
        {"Video", searchSection("V", matches(videoHits))},
        {"PodcastShow", searchSection("PS", matches(showHits))},
        {"PodcastEpisode", searchSection("PE", matches(episodeHits))},
        {"PodcastTrack", searchSection("PT", matches(podcastTrackHits))},
    };
    return catalogueReply(request, body);
}

Json trendingSongs() {
    Json items = Json::array();
    for (const demo::Song* song : songsWhere([](const demo::Song&) { return true; })) {
        // Trending songs stop at eight, in songsWhere's order.
        if (items.size() == 8) {
            break;
        }
        Json item = songItem(*song);
        item.update({{"artistname", demo::artistOf(demo::albumOf(*song)).name},
                     {"TotalStream", std::to_string(song->plays)}});
        items.push_back(std::move(item));
    }
    return items;
}

Json trendingVideos() {
    Json items = Json::array();
    for (const Json& video : fixtureData("PopularVideoResponse.json")) {
        // Fixture fields are renamed for this reply: "Artist" becomes "artistname", "Duration"
        // becomes "duration" and "PlayCount" becomes "TotalStream".
        items.push_back({{"ContentID", video["ContentID"]},
                         {"image", completeImageUrl(video["image"].get<std::string>())},
                         {"title", video["title"]},
                         {"ContentType", "V"},
                         {"PlayUrl", video["PlayUrl"]},
                         {"artistname", video["Artist"]},
                         {"duration", video["Duration"]},
                         {"fav", video["fav"]},
                         {"AlbumId", video["AlbumId"]},
                         {"ArtistId", video["ArtistId"]},
                         {"TotalStream", std::to_string(video["PlayCount"].get<std::int64_t>())}});
    }
    return items;
}

// Songs and videos trend; other kinds have nothing trending.
Reply topTrending(const RecordedRequest& request) {
    const std::string type = queryValue(request, "type").value_or("");
    Json body = success();
    // The requested type is echoed back even when it matches nothing.
    body.update({{"type", type},
                 {"fav", "0"},
                 {"data", type == "S"   ? trendingSongs()
                          : type == "V" ? trendingVideos()
                                        : Json::array()},
                 {"image", ""},
                 {"follow", "0"},
                 {"isPaid", false}});
    return catalogueReply(request, body);
}

}  // namespace

void registerSearchRoutes(RouteTable& routes) {
    routes.add("GET", "/api/v5/Search/SearchByKeyword", search);
    routes.add("GET", "/api/v5/Track/TopTrending", topTrending);
}

}  // namespace varnoli::stub
