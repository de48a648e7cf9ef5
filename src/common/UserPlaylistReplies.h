#pragma once

#include "api/PlaylistService.h"
#include "base/WeakRef.h"

#include <QList>
#include <QString>

#include <expected>
#include <functional>
#include <optional>

namespace varnoli {

// The completion of a change to the user's playlists, reaching `target` only
// while it lives: the reply's status text goes to `succeeded`, else its error
// text to `failed`; a reply with neither shows nothing.
template <class Target>
APIServiceCore::PlaylistService::StatusCompletion playlistChangeReply(
    WeakRef<Target> target, std::function<void(Target&, const QString&)> succeeded,
    void (Target::*failed)(const QString&)) {
    return [target, succeeded = std::move(succeeded), failed](std::optional<QString> status,
                                                              std::optional<QString> error) {
        Target* live = target.get();
        if (live == nullptr) {
            return;
        }
        if (status) {
            succeeded(*live, *status);
        } else if (error) {
            (live->*failed)(*error);
        }
    };
}

// The completion of the user-playlists request, reaching `target` only while
// it lives: the playlists (none when the reply has no list) to `loaded`, else
// the error's description to `failed`.
template <class Target>
APIServiceCore::ResultCompletion<UserPlaylistResponse> userPlaylistsReply(
    WeakRef<Target> target, void (Target::*loaded)(const QList<UserPlaylistModel>&),
    void (Target::*failed)(const QString&)) {
    return [target, loaded, failed](std::expected<UserPlaylistResponse, platform::HttpError> reply) {
        Target* live = target.get();
        if (live == nullptr) {
            return;
        }
        if (reply) {
            (live->*loaded)(reply->data.value_or(QList<UserPlaylistModel>()));
        } else {
            (live->*failed)(reply.error().description);
        }
    };
}

}  // namespace varnoli
