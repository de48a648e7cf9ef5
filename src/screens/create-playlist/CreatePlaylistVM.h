#pragma once

#include "base/WeakRef.h"
#include "models/catalogue/UserPlaylistResponse.h"

#include <QList>
#include <QString>

namespace varnoli {

// What the create and add-to-playlist sheet hears from its view model.
class CreatePlaylistProtocol : public virtual WeakTarget {
public:
    virtual void onPlaylistsLoaded(const QList<UserPlaylistModel>& playlists) = 0;
    virtual void onPlaylistsFailed(const QString& error) = 0;
    virtual void onPlaylistCreated(const QString& message) = 0;
    virtual void onContentAdded(const QString& message) = 0;
    // A create or add the server refused or never answered: nothing changed.
    virtual void onChangeFailed(const QString& error) = 0;
    // Whether the typed name can be saved, for the save button's look.
    virtual void showNameValid(bool valid) = 0;
};

// The sheet's name entry and its three requests. Replies that come after the
// sheet has gone are dropped.
class CreatePlaylistVM {
public:
    explicit CreatePlaylistVM(CreatePlaylistProtocol* sheet) : presenter(sheet) {}

    WeakRef<CreatePlaylistProtocol> presenter;
    QString playlistName;
    // A name of at least one character.
    bool isValid = false;

    void setPlaylistName(const QString& name);

    void fetchUserPlaylists() const;
    // Sends the current name, even an empty one: the server judges it.
    void createPlaylist() const;
    void addContent(const QString& playlistId, const QString& contentId) const;
};

}  // namespace varnoli
