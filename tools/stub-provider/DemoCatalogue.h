#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace varnoli::stub::demo {

// The demo catalogue: the artists, albums, songs, playlists and podcasts the
// stub's replies are built from. Ids and titles agree with the reply fixtures,
// so an id seen in any reply opens the matching page.

struct Artist {
    std::string_view id;
    std::string_view name;
    std::string_view followers;
    std::string_view monthlyListeners;
    std::string_view playlistId;  // the artist's own playlist, or empty
    std::string_view biography;   // empty: the service has none
};

struct Album {
    std::string_view id;
    std::string_view title;
    std::string_view artistId;
    std::string_view label;
    std::string_view releaseDate;  // yyyy-MM-dd
};

struct Song {
    std::string_view id;
    std::string_view title;
    std::string_view albumId;
    int seconds;
    std::int64_t plays;
};

struct Playlist {
    std::string_view id;
    std::string_view name;
    std::span<const std::string_view> songIds;
};

struct Episode {
    std::int64_t id;
    std::string_view name;
    std::string_view date;      // yyyy-MM-dd
    std::string_view duration;  // of each part, mm:ss
    int parts;
};

struct PodcastShow {
    std::int64_t id;
    std::string_view code;  // the show's content-type code after "PD"
    std::string_view name;
    std::string_view presenter;
    std::string_view about;
    std::span<const Episode> episodes;
    // The show's own reply carries the tracks of its first episode only; an
    // episode's reply always carries its tracks.
    bool firstEpisodeTracksOnly = false;
};

std::span<const Artist> artists();
std::span<const Album> albums();
std::span<const Song> songs();
std::span<const Playlist> playlists();
std::span<const PodcastShow> podcastShows();
// The artists the library features on its search page: they have a page and
// are found by search, but have no albums.
std::span<const Artist> featuredArtists();

// Featured artists included.
const Artist* findArtist(std::string_view id);
// Names compare without regard to ASCII letter case.
const Artist* findArtistNamed(std::string_view name);
const Album* findAlbum(std::string_view id);
const Song* findSong(std::string_view id);
const Playlist* findPlaylist(std::string_view id);
// `code` in any letter case ("jg").
const PodcastShow* findShow(std::string_view code);
// The show an episode belongs to, or nothing.
const PodcastShow* findShowOfEpisode(std::int64_t episodeId);

// The tables agree with each other, so these always find their item.
const Album& albumOf(const Song& song);
const Artist& artistOf(const Album& album);

// Whether `text` contains `part`, without regard to ASCII letter case.
bool containsIgnoringCase(std::string_view text, std::string_view part);

}  // namespace varnoli::stub::demo
