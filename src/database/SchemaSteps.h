#pragma once

#include <array>
#include <span>

namespace varnoli {

// The steps that bring a store file up to date: the step at index N takes a
// store of schema version N to N + 1. A step is frozen once it has shipped:
// a later change to the tables is a new step, never an edit of an old one,
// and every step spells its columns out instead of reading today's column
// list, so a store upgraded from any version ends with the schema of a new
// one.

// The three entity tables, each with an index on the item's identity.
// AUTOINCREMENT: a removed object's id is never given to a new one.
inline constexpr const char* schemaVersion1[]{
    "CREATE TABLE Favourite (id INTEGER PRIMARY KEY AUTOINCREMENT, albumID TEXT, albumName TEXT, "
    "artistID TEXT, contentID TEXT, contentType TEXT, duration TEXT, image TEXT, playlistID TEXT, "
    "playlistName TEXT, playlistImage TEXT, playURL TEXT, title TEXT, trackType TEXT, artistName TEXT)",
    "CREATE INDEX Favourite_contentID ON Favourite (contentID)",
    "CREATE TABLE WatchLater (id INTEGER PRIMARY KEY AUTOINCREMENT, albumID TEXT, albumName TEXT, "
    "artistID TEXT, contentID TEXT, contentType TEXT, duration TEXT, image TEXT, playlistID TEXT, "
    "playlistName TEXT, playlistImage TEXT, playURL TEXT, title TEXT, trackType TEXT, artistName TEXT)",
    "CREATE INDEX WatchLater_contentID ON WatchLater (contentID)",
    "CREATE TABLE SongDownload (id INTEGER PRIMARY KEY AUTOINCREMENT, albumID TEXT, albumName TEXT, "
    "artistID TEXT, contentID TEXT, contentType TEXT, duration TEXT, image TEXT, playlistID TEXT, "
    "playlistName TEXT, playlistImage TEXT, playURL TEXT, title TEXT, trackType TEXT, artistName TEXT)",
    "CREATE INDEX SongDownload_contentID ON SongDownload (contentID)",
};

inline constexpr std::array<std::span<const char* const>, 1> schemaSteps{schemaVersion1};

}  // namespace varnoli
