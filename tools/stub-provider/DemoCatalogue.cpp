/*
 * Holds the demo catalogue as constexpr tables and answers lookups into them. Songs refer to
 * albums by albumId, and albums refer to artists by artistId. Playlists and shows reach their
 * songs and episodes through spans over other constant arrays, so every returned pointer, span or
 * reference stays valid for the whole run. Id lookups are exact matches that return the first hit
 * or null, while name and show-code lookups ignore ASCII case.
 */
#include "DemoCatalogue.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace varnoli::stub::demo {

namespace {

using namespace std::string_view_literals;

// Fields follow the struct order: id, name, followers, monthly listeners, own playlist id and
// biography. Only the first artist names a playlist, 6201, which is in kPlaylists.
constexpr std::array kArtists{
    Artist{
        "3101", "Nila Rahman", "18.4K", "48,210", "6201",
        "Nila Rahman is a singer-songwriter from the river delta whose quiet, rain-soaked ballads found a "
        "wide audience with the album Monsoon Letters. She grew up between ferry docks and tea stalls, "
        "writing her first songs on a borrowed harmonium, and still records most of her vocals in a single "
        "take at home. Her second album, Quiet Harbour, was written over one long monsoon season and "
        "recorded with a small string section from her home town. On stage she plays with a trio of "
        "tabla, upright bass and cello, and she closes every concert with an unaccompanied folk song."},
    Artist{
        "3102", "The Paper Lanterns", "9.1K", "21,730", "",
        "The Paper Lanterns are a four-piece band whose warm night-market pop grew out of late sets on the "
        "harbour front. City of Lanterns was recorded live in a single week."},
    Artist{"3103", "Arif Shams", "22.7K", "30,112", "",
           "Arif Shams blends old spice-route melodies with modern production. His album Salt and Saffron "
           "opens with the single Saffron Sky."},
    Artist{"3104", "Mira Kothari", "5.6K", "7,940", "", ""},
    Artist{"3105", "Dusk Avenue", "12.3K", "27,450", "",
           "Dusk Avenue is a duo that writes songs for long drives. Their album Northbound follows one road "
           "trip from the coast to the hills."},
    Artist{"3106", "Tanvir & The Tides", "3.9K", "4,105", "",
           "Tanvir & The Tides sing choral folk about the sea. Low Tide Choir was recorded in a fishing "
           "village hall."},
};

// Fields: id, title, artist id, label and release date. Each artistId names an entry of kArtists,
// and artist 3101 has two albums, 5101 and 5105.
constexpr std::array kAlbums{
    Album{"5101", "Monsoon Letters", "3101", "Riverbank Records", "2023-06-14"},
    Album{"5102", "City of Lanterns", "3102", "Lamplight Music", "2022-11-02"},
    Album{"5103", "Salt and Saffron", "3103", "Riverbank Records", "2024-02-20"},
    Album{"5104", "Northbound", "3105", "Open Road Audio", "2021-09-09"},
    Album{"5105", "Quiet Harbour", "3101", "Riverbank Records", "2020-04-30"},
    Album{"5106", "Glass Orchard", "3104", "Lamplight Music", "2022-03-18"},
    Album{"5107", "Low Tide Choir", "3106", "Open Road Audio", "2023-08-25"},
};

// Fields: id, title, album id, length in seconds and play count. Each albumId names an entry of
// kAlbums, and songsWhere orders songs by the play count.
constexpr std::array kSongs{
    Song{"71001", "Rain on Tin Roofs", "5101", 222, 48210},
    Song{"71002", "Letters I Never Sent", "5101", 248, 31220},
    Song{"71003", "Paper Boats", "5101", 197, 12480},
    Song{"71004", "Evening Tram", "5101", 263, 9312},
    Song{"72001", "Lantern Street", "5102", 231, 15804},
    Song{"72002", "Night Market", "5102", 205, 19873},
    Song{"72003", "Paper Moon Ferry", "5102", 244, 6120},
    Song{"73001", "Saffron Sky", "5103", 274, 30112},
    Song{"73002", "Harbour Lights", "5103", 239, 22950},
    Song{"73003", "Cardamom Evenings", "5103", 251, 8044},
    Song{"74001", "Northbound", "5104", 301, 27450},
    Song{"74002", "Mile Markers", "5104", 256, 11230},
    Song{"74003", "Headlights", "5104", 219, 7761},
    Song{"75001", "Quiet Harbour", "5105", 218, 40318},
    Song{"75002", "Lighthouse Keeper", "5105", 236, 5522},
    Song{"76001", "Glass Orchard", "5106", 228, 7940},
    Song{"76002", "Apricot Winter", "5106", 241, 3315},
    Song{"77001", "Low Tide Choir", "5107", 263, 4105},
    Song{"77002", "Saltwater Hymn", "5107", 208, 2870},
};

// Song lists are separate constant arrays so that each Playlist can hold a span over one. Every id
// in them names an entry of kSongs.
constexpr std::array kRainyDay{"71001"sv, "73002"sv, "75001"sv, "72002"sv, "71003"sv, "76002"sv};
constexpr std::array kLateNight{"74001"sv, "72002"sv, "74003"sv, "77002"sv, "73001"sv};
constexpr std::array kSundayChai{"73003"sv, "71002"sv, "76001"sv, "75002"sv, "72001"sv};
constexpr std::array kNilaEssentials{"71001"sv, "71002"sv, "75001"sv, "71004"sv, "75002"sv};

constexpr std::array kPlaylists{
    Playlist{"6101", "Rainy Day Acoustic", kRainyDay},
    Playlist{"6102", "Late Night Drive", kLateNight},
    Playlist{"6103", "Sunday Morning Chai", kSundayChai},
    Playlist{"6201", "Nila Rahman Essentials", kNilaEssentials},
};

// Fields: numeric id, name, date, length of each part and number of parts. The two shows use
// different episode ids, so findShowOfEpisode has at most one answer.
constexpr std::array kTeaStallEpisodes{
    Episode{4101, "Episode 12: The Night Bus", "2024-03-02", "32:10", 1},
    Episode{4102, "Episode 13: Street Food Stories", "2024-03-09", "28:45", 1},
    Episode{4103, "Episode 14: Rooftop Gardens", "2024-03-16", "35:02", 2},
};

constexpr std::array kKitchenTableEpisodes{
    Episode{4201, "Episode 1: Why Bread Rises", "2024-02-24", "24:30", 1},
    Episode{4202, "Episode 2: The Chemistry of Chai", "2024-03-02", "26:15", 1},
};

// Only the second show sets firstEpisodeTracksOnly; the first keeps the default false. Codes are
// stored in upper case, and findShow matches them in any case.
constexpr std::array kShows{
    PodcastShow{401, "JG", "Tea Stall Talks", "Rumana Haque",
                "Weekly stories from the tea stalls of the city, told by the people who keep them.",
                kTeaStallEpisodes},
    PodcastShow{402, "KT", "Kitchen Table Science", "Dev Malhotra",
                "Everyday science explained with whatever is on the kitchen table.", kKitchenTableEpisodes,
                true},
};

// Ranges of different lengths compare unequal. Each byte passes through unsigned char before
// tolower, so bytes above 127 never reach it as negative values.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

template <class Item, class Key>
const Item* findBy(std::span<const Item> items, Key Item::*member, std::string_view key) {
    const auto it = std::ranges::find(items, key, member);
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

// Their names are the library's built-in featured names.
constexpr std::array kFeaturedArtists{
    Artist{"436", "Rumi Haddad", "41.2K", "88,540", "", ""},
    Artist{"437", "Kestra", "15.8K", "32,070", "", ""},
    Artist{"19", "Oren", "6.4K", "11,920", "", ""},
};

std::span<const Artist> artists() {
    return kArtists;
}
std::span<const Album> albums() {
    return kAlbums;
}
std::span<const Song> songs() {
    return kSongs;
}
std::span<const Playlist> playlists() {
    return kPlaylists;
}
std::span<const PodcastShow> podcastShows() {
    return kShows;
}
std::span<const Artist> featuredArtists() {
    return kFeaturedArtists;
}

const Artist* findArtist(std::string_view id) {
    const Artist* artist = findBy(artists(), &Artist::id, id);
    // The catalogue's artists are searched before the featured ones, so an id found in the
    // catalogue never reaches the featured list.
    return artist != nullptr ? artist : findBy(featuredArtists(), &Artist::id, id);
}
const Album* findAlbum(std::string_view id) {
    return findBy(albums(), &Album::id, id);
}
const Song* findSong(std::string_view id) {
    return findBy(songs(), &Song::id, id);
}
const Playlist* findPlaylist(std::string_view id) {
    return findBy(playlists(), &Playlist::id, id);
}

const Artist* findArtistNamed(std::string_view name) {
    // Only the catalogue's artists are searched by name; featured artists are found by id alone.
    const auto it =
        std::ranges::find_if(kArtists, [name](const Artist& a) { return equalsIgnoringCase(a.name, name); });
    return it == kArtists.end() ? nullptr : &*it;
}

const PodcastShow* findShow(std::string_view code) {
    const auto it = std::ranges::find_if(
        kShows, [code](const PodcastShow& s) { return equalsIgnoringCase(s.code, code); });
    return it == kShows.end() ? nullptr : &*it;
}

const PodcastShow* findShowOfEpisode(std::int64_t episodeId) {
    const auto it = std::ranges::find_if(kShows, [episodeId](const PodcastShow& show) {
        // Scans the shows in table order and checks each one's episodes; for example, 4202 leads
        // to the second show.
        return std::ranges::find(show.episodes, episodeId, &Episode::id) != show.episodes.end();
    });
    return it == kShows.end() ? nullptr : &*it;
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    // An empty part counts as contained in any text, even empty text.
    if (part.empty()) {
        return true;
    }
    // search returns the matched subrange, which is empty only when there is no match, because
    // part is not empty here.
    return !std::ranges::search(text, part, [](unsigned char x, unsigned char y) {
                return std::tolower(x) == std::tolower(y);
            }).empty();
}

const Album& albumOf(const Song& song) {
    // The lookup result is dereferenced without a null check; this relies on every albumId naming
    // a listed album.
    return *findAlbum(song.albumId);
}

const Artist& artistOf(const Album& album) {
    return *findArtist(album.artistId);
}

}  // namespace varnoli::stub::demo
