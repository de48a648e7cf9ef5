/*
 * Keeps the typed playlist name and its validity, and sends the sheet's three playlist requests
 * through APIServiceCore::PlaylistService. Each reply is wrapped by userPlaylistsReply or
 * playlistChangeReply along with the weak presenter, which routes results to the sheet's protocol
 * methods. Create and add share onChangeFailed for failures.
 */
#include "screens/create-playlist/CreatePlaylistVM.h"

#include "common/UserPlaylistReplies.h"

namespace varnoli {

void CreatePlaylistVM::setPlaylistName(const QString& name) {
    playlistName = name;
    // Only emptiness is checked, so a single space counts as valid.
    isValid = !name.isEmpty();
    // The sheet hears the validity on every change, even when it did not flip.
    if (CreatePlaylistProtocol* sheet = presenter.get()) {
        sheet->showNameValid(isValid);
    }
}

void CreatePlaylistVM::fetchUserPlaylists() const {
    APIServiceCore::PlaylistService::getUserPlaylists(userPlaylistsReply<CreatePlaylistProtocol>(
        presenter, &CreatePlaylistProtocol::onPlaylistsLoaded, &CreatePlaylistProtocol::onPlaylistsFailed));
}

void CreatePlaylistVM::createPlaylist() const {
    APIServiceCore::PlaylistService::createUserPlaylist(
        playlistName,
        playlistChangeReply<CreatePlaylistProtocol>(
            presenter,
            [](CreatePlaylistProtocol& sheet, const QString& message) { sheet.onPlaylistCreated(message); },
            &CreatePlaylistProtocol::onChangeFailed));
}

void CreatePlaylistVM::addContent(const QString& playlistId, const QString& contentId) const {
    APIServiceCore::PlaylistService::addContentToPlaylist(
        playlistId, contentId,
        playlistChangeReply<CreatePlaylistProtocol>(
            presenter,
            [](CreatePlaylistProtocol& sheet, const QString& message) { sheet.onContentAdded(message); },
            &CreatePlaylistProtocol::onChangeFailed));
}

}  // namespace varnoli
