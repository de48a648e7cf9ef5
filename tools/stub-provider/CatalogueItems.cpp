/*
 * Turns demo catalogue records into the JSON objects that the provider's endpoints return. Each
 * builder looks up the song's album, and the artist through it, then fills the fixed fields of one
 * reply shape. songItem and latestSongItem carry nearly the same data under differently cased
 * keys, contentItem adds play counts and artist and album details, and albumItem sums the plays of
 * the album's songs. Image addresses keep a "<$size$>" placeholder that completeImageUrl fills
 * with 300.
 */
#include "CatalogueItems.h"

#include <cctype>

namespace varnoli::stub {

namespace {

// "Letters I Never Sent" gives "letters-i-never-sent".
std::string slug(std::string_view title) {
    // Letters and digits are lowercased and kept, and other characters are dropped. A space adds a
    // hyphen only after some text and never after another hyphen, so "Rock & Roll" gives
    // "rock-roll", while a trailing space still leaves a trailing hyphen.
    std::string text;
    for (const unsigned char c : title) {
        if (std::isalnum(c)) {
            text += static_cast<char>(std::tolower(c));
        } else if (c == ' ' && !text.empty() && text.back() != '-') {
            text += '-';
        }
    }
    return text;
}

std::string playUrl(const demo::Song& song) {
    // For example, album "A1", song "S1" and the title "City Rain" give
    // "music/A1/S1-city-rain.mp3".
    return "music/" + std::string(song.albumId) + "/" + std::string(song.id) + "-" + slug(song.title) +
           ".mp3";
}

std::string copyright(const demo::Album& album) {
    // The year is the first four characters of the release date, so "2019-05-01" with label "X"
    // gives "℗ 2019 X".
    return "℗ " + std::string(album.releaseDate.substr(0, 4)) + " " + std::string(album.label);
}

std::int64_t totalPlays(const demo::Album& album) {
    std::int64_t plays = 0;
    // Scans every song in the catalogue for those on this album, so each album item costs one full
    // pass.
    for (const demo::Song* song : songsWhere([&](const demo::Song& s) { return s.albumId == album.id; })) {
        plays += song->plays;
    }
    return plays;
}

}  // namespace

std::string imageUrl(std::string_view kind, std::string_view id) {
    return "https://cdn.varnoli.example/images/<$size$>/" + std::string(kind) + "/" + std::string(id) +
           ".jpg";
}

std::string completeImageUrl(std::string address) {
    constexpr std::string_view kSizePlaceholder = "<$size$>";
    // Only the first placeholder is replaced. An address without one comes back unchanged.
    if (const std::size_t at = address.find(kSizePlaceholder); at != std::string::npos) {
        address.replace(at, kSizePlaceholder.size(), "300");
    }
    return address;
}

Json songItem(const demo::Song& song) {
    const demo::Album& album = demo::albumOf(song);
    return Json{
        {"ContentID", song.id},
        {"image", imageUrl("track", song.id)},
        {"title", song.title},
        {"ContentType", "S"},
        {"PlayUrl", playUrl(song)},
        {"duration", std::to_string(song.seconds)},
        {"copyright", copyright(album)},
        {"labelname", album.label},
        {"releaseDate", album.releaseDate},
        {"fav", "0"},
        {"AlbumId", album.id},
        {"ArtistId", album.artistId},
    };
}

Json latestSongItem(const demo::Song& song) {
    const demo::Album& album = demo::albumOf(song);
    return Json{
        {"contentID", song.id},
        {"image", imageUrl("track", song.id)},
        {"title", song.title},
        {"contentType", "S"},
        {"playUrl", playUrl(song)},
        {"artistname", demo::artistOf(album).name},
        {"duration", std::to_string(song.seconds)},
        {"copyright", copyright(album)},
        {"labelname", album.label},
        {"releaseDate", album.releaseDate},
        {"fav", "0"},
        {"albumId", album.id},
        {"artistId", album.artistId},
    };
}

Json contentItem(const demo::Song& song) {
    const demo::Album& album = demo::albumOf(song);
    return Json{
        {"ContentID", song.id},
        {"image", imageUrl("track", song.id)},
        {"title", song.title},
        {"ContentType", "S"},
        {"PlayUrl", playUrl(song)},
        {"Duration", std::to_string(song.seconds)},
        {"fav", "0"},
        {"PlayCount", song.plays},
        {"Type", "S"},
        {"IsPaid", false},
        {"Seekable", true},
        {"TrackType", "NA"},
        {"ArtistId", album.artistId},
        {"Artist", demo::artistOf(album).name},
        {"ArtistImage", imageUrl("artist", album.artistId)},
        {"AlbumId", album.id},
        {"AlbumName", album.title},
        {"AlbumImage", imageUrl("album", album.id)},
        {"CreateDate", std::string(album.releaseDate) + " 10:00:00"},
    };
}

// An album has ContentType "R", an empty PlayUrl and a duration of "0". Its TotalPlay is the sum
// over its songs.
Json albumItem(const demo::Album& album) {
    return Json{
        {"ContentID", album.id},
        {"image", imageUrl("album", album.id)},
        {"title", album.title},
        {"ContentType", "R"},
        {"PlayUrl", ""},
        {"artistname", demo::artistOf(album).name},
        {"duration", "0"},
        {"copyright", copyright(album)},
        {"labelname", album.label},
        {"releaseDate", album.releaseDate},
        {"fav", "0"},
        {"AlbumId", album.id},
        {"ArtistId", album.artistId},
        {"TotalPlay", totalPlays(album)},
    };
}

}  // namespace varnoli::stub
