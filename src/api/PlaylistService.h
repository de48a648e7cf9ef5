#pragma once

#include "api/APIServiceCore.h"
#include "models/catalogue/PlaylistResponse.h"
#include "models/catalogue/UserPlaylistResponse.h"

namespace varnoli {

// Curated playlists, and the signed-in user's own playlists.
class APIServiceCore::PlaylistService {
public:
    // The reply's status text, or else its message, or else the error text;
    // neither when a successful reply carried neither.
    using StatusCompletion = std::function<void(std::optional<QString> status, std::optional<QString> error)>;

    // Both send only the "Client" header.
    static void getPlaylistContent(const QString& id, PairCompletion<PlaylistResponse> complete,
                                   const QObject* context = nullptr);
    static void getPlaylistContentV2(const QString& id, PairCompletion<PlaylistResponse> complete,
                                     const QObject* context = nullptr);

    static void getUserPlaylists(ResultCompletion<UserPlaylistResponse> complete,
                                 const QObject* context = nullptr);
    static void createUserPlaylist(const QString& name, StatusCompletion complete,
                                   const QObject* context = nullptr);
    static void addContentToPlaylist(const QString& playlistId, const QString& contentId,
                                     StatusCompletion complete, const QObject* context = nullptr);
    static void removeContentFromPlaylist(const QString& playlistId, const QString& contentId,
                                          StatusCompletion complete, const QObject* context = nullptr);
    static void deleteUserPlaylist(const QString& id, StatusCompletion complete,
                                   const QObject* context = nullptr);
};

}  // namespace varnoli
