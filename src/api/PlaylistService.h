#pragma once

#include "api/APIServiceCore.h"
#include "models/catalogue/PlaylistResponse.h"
#include "models/catalogue/UserPlaylistResponse.h"

namespace varnoli {

// Curated playlists, and the signed-in user's own playlists.
class APIServiceCore::PlaylistService {
public:
    // The reply's status text, or the error text. A reply with neither
    // "Status" nor "Message" completes nothing.
    using StatusCompletion = std::function<void(std::optional<QString> status, std::optional<QString> error)>;

    // Both send only the "Client" header.
    static void getPlaylistContent(const QString& id, PairCompletion<PlaylistResponse> complete);
    static void getPlaylistContentV2(const QString& id, PairCompletion<PlaylistResponse> complete);

    static void getUserPlaylists(ResultCompletion<UserPlaylistResponse> complete);
    static void createUserPlaylist(const QString& name, StatusCompletion complete);
    static void addContentToPlaylist(const QString& playlistId, const QString& contentId,
                                     StatusCompletion complete);
    static void removeContentFromPlaylist(const QString& playlistId, const QString& contentId,
                                          StatusCompletion complete);
    static void deleteUserPlaylist(const QString& id, StatusCompletion complete);
};

}  // namespace varnoli
