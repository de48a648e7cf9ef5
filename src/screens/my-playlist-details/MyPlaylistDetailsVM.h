#pragma once

#include "base/WeakRef.h"

#include <QString>

namespace varnoli {

// What the playlist page hears of its playlist's edits.
class MyPlaylistDetailsVMProtocol : public virtual WeakTarget {
public:
    virtual void contentRemoved(const QString& contentId, const QString& message) = 0;
    virtual void playlistDeleted(const QString& message) = 0;
    // An edit the server refused or never answered; nothing changed.
    virtual void onFailed(const QString& error) = 0;
};

// The edits of one of the user's playlists. Replies that come after the
// page has gone are dropped.
class MyPlaylistDetailsVM {
public:
    explicit MyPlaylistDetailsVM(MyPlaylistDetailsVMProtocol* page) : delegate(page) {}

    WeakRef<MyPlaylistDetailsVMProtocol> delegate;

    void removeContent(const QString& playlistId, const QString& contentId) const;
    void deletePlaylist(const QString& id) const;
};

}  // namespace varnoli
