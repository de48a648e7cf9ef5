/*
 * Serves curated playlists from the demo catalogue and the signed-in user's own playlists, which
 * live in one UserPlaylists object. That object is shared through a shared_ptr by the five user
 * handlers and keeps its list for as long as they live. It takes its mutex around every read or
 * edit. It starts with two playlists and numbers new ones from 8803; edits answer with changed or
 * refused, and listing answers with catalogueReply.
 */
#include "Catalogue.h"
#include "CatalogueItems.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace varnoli::stub {

namespace {

Json playlistSong(const demo::Song& song) {
    Json item = songItem(song);
    item["artist"] = demo::artistOf(demo::albumOf(song)).name;
    return item;
}

Reply curatedPlaylist(const RecordedRequest& request) {
    // A missing id is looked up as an empty one.
    const demo::Playlist* playlist = demo::findPlaylist(queryValue(request, "id").value_or(""));
    if (!playlist) {
        return notFound("Playlist");
    }
    Json songs = Json::array();
    for (const std::string_view id : playlist->songIds) {
        // Every song id of a curated playlist is dereferenced unchecked, so each must name a
        // catalogue song.
        songs.push_back(playlistSong(*demo::findSong(id)));
    }
    Json body = success();
    body.update({{"type", "P"},
                 {"fav", "0"},
                 {"data", std::move(songs)},
                 {"image", imageUrl("playlist", playlist->id)},
                 {"follow", "0"},
                 {"isPaid", false},
                 {"name", playlist->name}});
    return catalogueReply(request, body);
}

// Replies to a change carry "Status" only when it worked; a refusal has just a "Message".
Reply changed(std::string_view message) {
    // "Status" is the text "200", set beside the HTTP status 200.
    return Reply::json(200, Json{{"Status", "200"}, {"Message", message}}.dump());
}

Reply refused(int status, std::string_view message) {
    return Reply::json(status, Json{{"Message", message}}.dump());
}

// The signed-in user's own playlists; they change as the user edits them.
class UserPlaylists {
public:
    Reply list(const RecordedRequest& request) {
        std::lock_guard lock(mutex_);
        Json data = Json::array();
        for (const Entry& playlist : playlists_) {
            Json songs = Json::array();
            for (const std::string& id : playlist.songIds) {
                // Ids here are the starting ones or ones that passed findSong in changeSongs.
                Json item = playlistSong(*demo::findSong(id));
                item["UserPlayListId"] = playlist.id;
                songs.push_back(std::move(item));
            }
            data.push_back({{"id", playlist.id}, {"name", playlist.name}, {"Data", std::move(songs)}});
        }
        Json body = success();
        body.update({{"type", "P"},
                     {"fav", "0"},
                     {"data", std::move(data)},
                     {"image", ""},
                     {"follow", "0"},
                     {"isPaid", false}});
        return catalogueReply(request, body);
    }

    Reply create(const RecordedRequest& request) {
        // With exceptions off, a body that is not JSON parses to a discarded value, which is not
        // an object, so text gives "" and the request is refused with 400.
        const Json body = Json::parse(request.body, nullptr, /*allow_exceptions=*/false);
        const std::string name = text(body, "name");
        if (name.empty()) {
            return refused(400, "A playlist needs a name");
        }
        std::lock_guard lock(mutex_);
        // Ids come from a counter that only grows, so a deleted playlist's id is not handed out
        // again; duplicate names are accepted.
        playlists_.push_back({std::to_string(nextId_++), name, {}});
        return changed("Playlist created");
    }

    Reply add(const RecordedRequest& request) {
        return changeSongs(request, [](std::vector<std::string>& songIds, const std::string& songId) {
            if (std::ranges::find(songIds, songId) != songIds.end()) {
                return refused(409, "The song is already in this playlist");
            }
            songIds.push_back(songId);
            return changed("Song added to the playlist");
        });
    }

    Reply remove(const RecordedRequest& request) {
        return changeSongs(request, [](std::vector<std::string>& songIds, const std::string& songId) {
            // std::erase removes every copy, but add already keeps each song at most once per
            // playlist.
            if (std::erase(songIds, songId) == 0) {
                return refused(404, "The song is not in this playlist");
            }
            return changed("Song removed from the playlist");
        });
    }

    Reply erase(const RecordedRequest& request) {
        const std::string id = queryValue(request, "id").value_or("");
        std::lock_guard lock(mutex_);
        if (std::erase_if(playlists_, [&id](const Entry& playlist) { return playlist.id == id; }) == 0) {
            return refused(404, "Playlist not found");
        }
        return changed("Playlist deleted");
    }

private:
    struct Entry {
        std::string id;
        std::string name;
        std::vector<std::string> songIds;
    };

    // Gives "" for a body that is not an object, a missing key or a non-string value, so a numeric
    // "contentId": 74001 is treated as no song.
    static std::string text(const Json& body, const char* key) {
        return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>()
                                                                               : "";
    }

    template <class Change>
    Reply changeSongs(const RecordedRequest& request, Change change) {
        const Json body = Json::parse(request.body, nullptr, /*allow_exceptions=*/false);
        const std::string songId = text(body, "contentId");
        // The song is checked before locking, as the catalogue lookup reads no user state.
        if (!demo::findSong(songId)) {
            return refused(404, "Song not found");
        }
        std::lock_guard lock(mutex_);
        const auto playlist = std::ranges::find(playlists_, text(body, "playlistId"), &Entry::id);
        if (playlist == playlists_.end()) {
            return refused(404, "Playlist not found");
        }
        // The change runs with the lock still held, so the duplicate or presence check and the
        // edit see the same list.
        return change(playlist->songIds, songId);
    }

    std::mutex mutex_;  // handlers run on the server's threads
    std::vector<Entry> playlists_{{"8801", "Road Trip", {"74001", "72001"}}, {"8802", "Focus", {}}};
    int nextId_ = 8803;
};

}  // namespace

void registerPlaylistRoutes(RouteTable& routes) {
    routes.add("GET", "/api/v5/Playlist/GetPlaylistContentById", curatedPlaylist);
    routes.add("GET", "/api/v5/playlist/GetPlaylistContentByIdV2", curatedPlaylist);

    const auto mine = std::make_shared<UserPlaylists>();
    // Wraps a member operation in a handler; each handler holds its own copy of the shared_ptr,
    // which keeps the object alive.
    const auto route = [mine](Reply (UserPlaylists::*operation)(const RecordedRequest&)) -> Handler {
        return [mine, operation](const RecordedRequest& request) { return ((*mine).*operation)(request); };
    };
    routes.add("GET", "/api/v5/Playlist/Userplaylist", route(&UserPlaylists::list));
    routes.add("POST", "/api/v5/Playlist/PostUserplayList", route(&UserPlaylists::create));
    routes.add("POST", "/api/v5/Playlist/PostUserplayListContent", route(&UserPlaylists::add));
    // Same path as adding; only the method tells removal apart.
    routes.add("DELETE", "/api/v5/Playlist/PostUserplayListContent", route(&UserPlaylists::remove));
    routes.add("DELETE", "/api/v5/Playlist/DeleteUserplayList", route(&UserPlaylists::erase));
}

}  // namespace varnoli::stub
