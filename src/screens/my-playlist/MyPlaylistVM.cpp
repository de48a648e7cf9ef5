/*
 * Asks the playlist service for the user's playlists; the reply reaches the screen through the
 * weak delegate.
 */
#include "screens/my-playlist/MyPlaylistVM.h"

#include "common/UserPlaylistReplies.h"

namespace varnoli {

void MyPlaylistVM::fetchUserPlaylists() const {
    APIServiceCore::PlaylistService::getUserPlaylists(userPlaylistsReply<MyPlaylistVMProtocol>(
        delegate, &MyPlaylistVMProtocol::userPlaylistsLoaded, &MyPlaylistVMProtocol::onFailed));
}

}  // namespace varnoli
