/*
 * Implements the song actions a page delegates. Menu choices arrive as AnyContent and are
 * converted to SongDataModel before acting. Favourite changes write to the local store first and
 * then tell the server. Downloads report through `reloadRows_` and through toasts on the page's
 * view, which is held by a QPointer, so a toast after the page is destroyed is dropped. Also holds
 * free helpers for favourites, downloads and share codes.
 */
#include "common/detail-page/DetailSongActions.h"

#include "api/DownloadedFiles.h"
#include "api/Favourite.h"
#include "common/BottomSheetAttributes.h"
#include "common/ItemDownload.h"
#include "common/MoreMenuVC.h"
#include "common/TextKeys.h"
#include "coordinator/MainCoordinator.h"
#include "core/AppData.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "ui/BottomSheet.h"
#include "ui/Toast.h"
#include "ui/ViewController.h"

namespace varnoli {

DetailSongActions::DetailSongActions(MenuFromType from, ui::ViewController* page,
                                     std::shared_ptr<MainCoordinator> coordinator,
                                     std::function<void()> reloadRows)
    : from_(from), page_(page), coordinator_(std::move(coordinator)), reloadRows_(std::move(reloadRows)) {}

void DetailSongActions::showMoreMenu(const SongDataModel& song, MenuFromType from) {
    auto* sheet = new MoreMenuVC;
    sheet->contentData = song;
    sheet->menuFrom = from;
    // The sheet's choices come back to the on… overrides below.
    sheet->delegate = this;
    // The sheet is sized from the same song and origin that it shows.
    ui::BottomSheetPresenter::current().display(sheet,
                                                bottomSheetAttributes(MoreMenuVC::menuHeight(song, from)));
}

void DetailSongActions::offerCallerTune(const std::optional<SongDataModel>& song) {
    if (coordinator_) {
        coordinator_->gotoRBTSet(song, this);
    }
}

bool DetailSongActions::toggleFavourite(const SongDataModel& item) {
    if (!checkLoggedIn()) {
        return false;
    }
    // The store is read, not the server, so the new state is the opposite of what is saved
    // locally. For example, an item stored as a favourite becomes false and is removed.
    const bool favourite = !isFavourite(item.contentID);
    changeFavourite(item, favourite);
    return favourite;
}

void DetailSongActions::onOfflineDownload(const AnyContent& content) {
    if (!checkLoggedIn()) {
        return;
    }
    startDownload(
        content.toSongDataModel(),
        DownloadReports{reloadRows_, reloadRows_, [this](const QString& message) { toast(message); }}, page_);
    // This toast shows at once, before the download reports anything.
    toast(localized(ToastMessageKey::downloadStart));
}

void DetailSongActions::onRemoveDownload(const AnyContent& content) {
    // The store record and the file go first, so the reload that follows draws the row without its
    // download.
    removeDownload(content.toSongDataModel());
    reloadRows_();
    toast(localized(ToastMessageKey::removeFromDownload));
}

void DetailSongActions::onAddFavourite(const AnyContent& content) {
    if (checkLoggedIn()) {
        changeFavourite(content.toSongDataModel(), true);
    }
}

void DetailSongActions::onRemoveFavourite(const AnyContent& content) {
    if (checkLoggedIn()) {
        changeFavourite(content.toSongDataModel(), false);
    }
}

void DetailSongActions::onAddToPlaylist(const AnyContent& content) {
    if (coordinator_) {
        coordinator_->gotoAddToPlaylist(content.toSongDataModel());
    }
}

void DetailSongActions::onGotoAlbum(const AnyContent& content) {
    if (coordinator_) {
        AlbumDataModel album = toAlbumDataModel(content.toSongDataModel());
        // The album route is given content type "R" whatever type the song carried.
        album.contentType = QStringLiteral("R");
        coordinator_->gotoAlbumDetails(album);
    }
}

void DetailSongActions::onGotoArtist(const AnyContent& content) {
    // The artist page is already the song's artist.
    if (coordinator_ && from_ != MenuFromType::Artist) {
        ArtistDataModel artist = toArtistDataModel(content.toSongDataModel());
        artist.contentType = QStringLiteral("A");
        coordinator_->gotoArtistDetails(artist, {});
    }
}

void DetailSongActions::openSubscriptionConfirm(const std::optional<SongDataModel>& song) {
    // Qualified so that it calls the free function of the same name instead of recursing into this
    // method.
    varnoli::openSubscriptionConfirm(coordinator_, song);
}

bool DetailSongActions::checkLoggedIn() const {
    // Any login token counts as signed in.
    if (AppData::shared().loginToken()) {
        return true;
    }
    toast(userNotLogInMessage());
    return false;
}

void DetailSongActions::changeFavourite(const SongDataModel& song, bool favourite) const {
    setFavourite(song, favourite);
    // Toasts the more menu's title for the action taken, so the message matches the menu's
    // wording.
    toast(MoreMenuModel::of(favourite ? MenuItemType::addFavourite : MenuItemType::removeFavourite).title);
}

void DetailSongActions::toast(const QString& text) const {
    // Skipped when the page is gone or has no view.
    if (page_ && page_->view() != nullptr) {
        ui::ToastPresenter::current().show(*page_->view(), text);
    }
}

void setFavourite(const SongDataModel& item, bool favourite) {
    const DatabaseHandler store{viewContext()};
    if (favourite) {
        store.addToFavourite(item);
    } else {
        store.removeFavourite(item.contentID);
    }
    // The server call goes out whatever the local write did, with POST to add and DELETE to
    // remove.
    APIServiceCore::Favourite::addOrDeleteFavorite(
        item.contentID, item.contentType, favourite ? QStringLiteral("POST") : QStringLiteral("DELETE"));
}

void removeDownload(const SongDataModel& item) {
    DatabaseHandler{viewContext()}.removeSong(item.contentID);
    // A file left without its record goes too; an item with no play URL names none.
    if (item.playURL) {
        removeItemFromDirectory(*item.playURL);
    }
}

bool isFavourite(const QString& contentID) {
    // Presence in the store means favourite; the record itself is not inspected.
    return DatabaseHandler{viewContext()}.getFavByContentId(contentID).has_value();
}

QString shareCode(const QString& contentID, const QString& contentType) {
    // The pair is joined with '_' and encoded as UTF-8 before Base64. For example, "12" and "S"
    // give "12_S", which becomes "MTJfUw==".
    return QString::fromLatin1((contentID + u'_' + contentType).toUtf8().toBase64());
}

void shareWithHost(const std::shared_ptr<MainCoordinator>& coordinator, const QString& contentID,
                   const QString& contentType) {
    if (!coordinator) {
        return;
    }
    // The host is held weakly, so once it is gone the share is silently dropped.
    if (const std::shared_ptr<VarnoliLogNotifier> host = coordinator->delegate.lock()) {
        host->shareContentWithRC(shareCode(contentID, contentType));
    }
}

}  // namespace varnoli
