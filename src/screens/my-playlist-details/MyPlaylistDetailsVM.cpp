/*
 * Sends the playlist page's two edits to the playlist service. Each reply calls back the page
 * through its weak delegate: success goes to contentRemoved or playlistDeleted, and failure goes
 * to onFailed.
 */
#include "screens/my-playlist-details/MyPlaylistDetailsVM.h"

#include "common/UserPlaylistReplies.h"

namespace varnoli {

void MyPlaylistDetailsVM::removeContent(const QString& playlistId, const QString& contentId) const {
    APIServiceCore::PlaylistService::removeContentFromPlaylist(
        playlistId, contentId,
        playlistChangeReply<MyPlaylistDetailsVMProtocol>(
            delegate,
            [contentId](MyPlaylistDetailsVMProtocol& page, const QString& message) {
                page.contentRemoved(contentId, message);
            },
            &MyPlaylistDetailsVMProtocol::onFailed));
}

void MyPlaylistDetailsVM::deletePlaylist(const QString& id) const {
    APIServiceCore::PlaylistService::deleteUserPlaylist(
        id,
        playlistChangeReply<MyPlaylistDetailsVMProtocol>(
            delegate,
            [](MyPlaylistDetailsVMProtocol& page, const QString& message) { page.playlistDeleted(message); },
            &MyPlaylistDetailsVMProtocol::onFailed));
}

}  // namespace varnoli
