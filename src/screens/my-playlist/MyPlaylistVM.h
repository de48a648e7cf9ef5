#pragma once

#include "base/WeakRef.h"
#include "models/catalogue/UserPlaylistResponse.h"

#include <QList>
#include <QString>

namespace varnoli {

// What the user's playlists screen hears from its view model.
class MyPlaylistVMProtocol : public virtual WeakTarget {
public:
    virtual void userPlaylistsLoaded(const QList<UserPlaylistModel>& playlists) = 0;
    virtual void onFailed(const QString& error) = 0;
};

// Loads the user's playlists; a reply after the screen has gone is dropped.
class MyPlaylistVM {
public:
    explicit MyPlaylistVM(MyPlaylistVMProtocol* screen) : delegate(screen) {}

    WeakRef<MyPlaylistVMProtocol> delegate;

    // A reply without a list is an empty one.
    void fetchUserPlaylists() const;
};

}  // namespace varnoli
