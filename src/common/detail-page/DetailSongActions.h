#pragma once

#include "common/MoreMenuDelegate.h"
#include "common/MoreMenuModel.h"
#include "coordinator/RBTSubscriptionProtocol.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace varnoli {

class MainCoordinator;

namespace ui {
class ViewController;
}

// What a page of songs (a detail page, a library list, a video list) does
// for its songs and its own item: the more menu and the actions chosen in
// it, the caller-tune offer and its acceptance, and the favourite toggle. Actions that need a signed-in user
// toast and do nothing without one; routes do nothing without a coordinator.
class DetailSongActions : public MoreMenuDelegate, public RBTSubscriptionProtocol {
public:
    // Toasts show on `page`'s view; `reloadRows` redraws the page's song
    // rows when a download starts, ends or is removed, while the page lives.
    DetailSongActions(MenuFromType from, ui::ViewController* page,
                      std::shared_ptr<MainCoordinator> coordinator, std::function<void()> reloadRows);

    void showMoreMenu(const SongDataModel& song) { showMoreMenu(song, from_); }
    // For a page whose rows come from more than one source.
    void showMoreMenu(const SongDataModel& song, MenuFromType from);
    // No song, no sheet.
    void offerCallerTune(const std::optional<SongDataModel>& song);
    // Adds or removes the item from the favourites; its state afterwards.
    bool toggleFavourite(const SongDataModel& item);

    void onOfflineDownload(const AnyContent& content) override;
    void onRemoveDownload(const AnyContent& content) override;
    void onAddFavourite(const AnyContent& content) override;
    void onRemoveFavourite(const AnyContent& content) override;
    void onAddToPlaylist(const AnyContent& content) override;
    void onGotoAlbum(const AnyContent& content) override;
    void onGotoArtist(const AnyContent& content) override;
    void openSubscriptionConfirm(const std::optional<SongDataModel>& song) override;

protected:
    void toast(const QString& text) const;

private:
    // Toasts the not-signed-in text when no user is.
    bool checkLoggedIn() const;
    void changeFavourite(const SongDataModel& song, bool favourite) const;

    MenuFromType from_;
    QPointer<ui::ViewController> page_;
    std::shared_ptr<MainCoordinator> coordinator_;
    std::function<void()> reloadRows_;
};

// Adds the item to the favourites or removes it, in the store at once and on
// the server without awaiting its answer.
void setFavourite(const SongDataModel& item, bool favourite);
// Drops the item's download record and its downloaded file.
void removeDownload(const SongDataModel& item);
// Whether the store holds the item as a favourite.
bool isFavourite(const QString& contentID);

// The code the host shares an item by: Base64 of "<contentID>_<contentType>".
QString shareCode(const QString& contentID, const QString& contentType);
// Hands the item's share code to the host, when the coordinator has one.
void shareWithHost(const std::shared_ptr<MainCoordinator>& coordinator, const QString& contentID,
                   const QString& contentType);

}  // namespace varnoli
