#pragma once

#include "base/WeakRef.h"
#include "models/AnyContent.h"

namespace varnoli {

// What a screen hears from the more menu it presented: the chosen row's
// action, with the menu's item. A screen overrides only the actions it
// carries out; a row left to the default does nothing.
class MoreMenuDelegate : public virtual WeakTarget {
public:
    virtual void onOfflineDownload(const AnyContent& /*content*/) {}
    virtual void onRemoveDownload(const AnyContent& /*content*/) {}
    virtual void onAddFavourite(const AnyContent& /*content*/) {}
    virtual void onRemoveFavourite(const AnyContent& /*content*/) {}
    virtual void onAddWatchLater(const AnyContent& /*content*/) {}
    virtual void onRemoveWatchLater(const AnyContent& /*content*/) {}
    virtual void onAddToPlaylist(const AnyContent& /*content*/) {}
    virtual void onAddToQueue(const AnyContent& /*content*/) {}
    virtual void onGotoAlbum(const AnyContent& /*content*/) {}
    virtual void onGotoArtist(const AnyContent& /*content*/) {}
    virtual void onShare(const AnyContent& /*content*/) {}
    virtual void onRemoveFromPlaylist(const AnyContent& /*content*/) {}
    virtual void onDeletePlaylist() {}

protected:
    ~MoreMenuDelegate() override = default;
};

}  // namespace varnoli
