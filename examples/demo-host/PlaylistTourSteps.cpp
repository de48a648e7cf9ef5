/*
 * The playlist part of the tour, driven through a MainCoordinator on the host's navigation stack.
 * The actions work screens directly: coordinator calls, adapter selection, the album's more menu
 * and the create sheet. The checks read the top view controller or the sheet presented on the
 * navigation controller, and wait for a cell with its picture or for a settled sheet. The actions
 * depend on order: openFirstPlaylist needs MyPlaylistVC on top, openSongMenu needs the album page,
 * chooseAddToPlaylist needs the more menu displayed, and openCreateSheet expects the two pages
 * pushed after the user's playlists to still be on the stack.
 */
#include "PlaylistTourSteps.h"

#include "TourChecks.h"

#include "common/MoreMenuVC.h"
#include "common/SongsCell.h"
#include "common/section-rows/PlaylistCell.h"
#include "coordinator/MainCoordinator.h"
#include "models/feature/HomeResponse.h"
#include "screens/album-details/AlbumDetailsVC.h"
#include "screens/create-playlist/CreatePlaylistVC.h"
#include "screens/my-playlist-details/MyPlaylistDetailsVC.h"
#include "screens/my-playlist/MyPlaylistVC.h"
#include "screens/playlist/PlaylistVC.h"
#include "ui/ActivityIndicator.h"
#include "ui/BottomSheet.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"

#include <QTimer>

using namespace varnoli;

namespace {

// Milliseconds to wait after popping before the create sheet is presented.
constexpr int kSheetGone = 600;

// The stub's address for a catalogue picture, size placeholder left in.
QString stubPicture(const QString& kind, const QString& id) {
    // The address keeps the text of the base URL env variable before "/api/", then appends the
    // media path with kind and id. For example, playlist 6101 gives
    // X/media/images/<$size$>/playlist/6101.png.
    return QString::fromLatin1(qgetenv("VARNOLI_API_BASE_URL")).section(QStringLiteral("/api/"), 0, 0) +
           QStringLiteral("/media/images/<$size$>/%1/%2.png").arg(kind, id);
}

// Curated items carry content type "P" and a stub picture; openCuratedGrid passes three of them as
// the grid's content.
PatchModel curatedPlaylist(const char* id, const char* title) {
    PatchModel item;
    item.contentID = QString::fromLatin1(id);
    item.contentType = QStringLiteral("P");
    item.title = QString::fromLatin1(title);
    item.image = stubPicture(QStringLiteral("playlist"), QString::fromLatin1(id));
    return item;
}

CreatePlaylistVC* presentedSheet(ui::NavigationController* navigation) {
    return navigation != nullptr ? qobject_cast<CreatePlaylistVC*>(navigation->presentedViewController())
                                 : nullptr;
}

}  // namespace

PlaylistTourSteps::PlaylistTourSteps(ui::NavigationController* navigation, ui::TabBarController* tabs)
    : navigation_(navigation), coordinator_(std::make_shared<MainCoordinator>(navigation, tabs)) {}

PlaylistTourSteps::~PlaylistTourSteps() = default;

ui::ViewController* PlaylistTourSteps::top() const {
    return navigation_ != nullptr ? navigation_->topViewController() : nullptr;
}

void PlaylistTourSteps::openCuratedGrid() {
    // Any presented sheet is dismissed and the stack is popped to the host's first screen, so the
    // grid is pushed onto a known stack.
    navigation_->dismiss(false);
    navigation_->popToRootViewController(false);
    coordinator_->gotoPlaylist(
        QStringLiteral("Editor's Playlists"),
        {curatedPlaylist("6101", "Rainy Day Acoustic"), curatedPlaylist("6102", "Late Night Drive"),
         curatedPlaylist("6103", "Sunday Morning Chai")});
}

bool PlaylistTourSteps::curatedGridShown() const {
    auto* grid = qobject_cast<PlaylistVC*>(top());
    auto* tile =
        grid != nullptr ? qobject_cast<PlaylistCell*>(grid->collectionView->cellForItem({0, 2})) : nullptr;
    return tile != nullptr && showsPicture(tile->imageIV);
}

void PlaylistTourSteps::openMyPlaylists() {
    coordinator_->gotoMyPlaylist();
}

bool PlaylistTourSteps::myPlaylistsShown() const {
    auto* screen = qobject_cast<MyPlaylistVC*>(top());
    // The list must be non-empty and its first cell built; pictures are not checked here.
    return screen != nullptr && screen->collectionView->numberOfItems(0) > 0 &&
           screen->collectionView->cellForItem({0, 0}) != nullptr;
}

void PlaylistTourSteps::openFirstPlaylist() {
    if (auto* screen = qobject_cast<MyPlaylistVC*>(top())) {
        // Selection goes through the adapter, as a tap on the first item would.
        screen->adaptar->didSelectItem(*screen->collectionView, {0, 0});
    }
}

bool PlaylistTourSteps::playlistDetailsShown() const {
    auto* page = qobject_cast<MyPlaylistDetailsVC*>(top());
    auto* row =
        page != nullptr ? qobject_cast<SongsCell*>(page->collectionView->cellForItem({1, 0})) : nullptr;
    return row != nullptr && showsPicture(row->imageIV);
}

void PlaylistTourSteps::openAlbum() {
    AlbumDataModel album;
    album.contentID = QStringLiteral("5101");
    album.contentType = QStringLiteral("R");
    album.title = QStringLiteral("Monsoon Letters");
    album.image = stubPicture(QStringLiteral("album"), album.contentID);
    coordinator_->gotoAlbumDetails(album);
}

bool PlaylistTourSteps::albumShown() const {
    auto* page = qobject_cast<AlbumDetailsVC*>(top());
    auto* row =
        page != nullptr ? qobject_cast<SongsCell*>(page->collectionView->cellForItem({1, 0})) : nullptr;
    return row != nullptr && showsPicture(row->imageIV);
}

void PlaylistTourSteps::openSongMenu() {
    // With an empty dataSource nothing happens, so songMenuShown stays false.
    if (auto* page = qobject_cast<AlbumDetailsVC*>(top());
        page != nullptr && !page->adapter->dataSource.isEmpty()) {
        page->openMoreMenu(page->adapter->dataSource.front());
    }
}

bool PlaylistTourSteps::songMenuShown() const {
    auto* menu = qobject_cast<MoreMenuVC*>(ui::BottomSheetPresenter::current().displayed());
    return menu != nullptr && showsPicture(menu->iconIV);
}

void PlaylistTourSteps::chooseAddToPlaylist() {
    if (auto* menu = qobject_cast<MoreMenuVC*>(ui::BottomSheetPresenter::current().displayed())) {
        menu->onMenuSelected(MenuItemType::addToPlaylist);
        // The more menu is dismissed right after the add-to-playlist choice is handed to it.
        ui::BottomSheetPresenter::current().dismiss();
    }
}

bool PlaylistTourSteps::addSheetShown() const {
    CreatePlaylistVC* sheet = presentedSheet(navigation_);
    // The sheet counts as settled when its loader has stopped, its list has rows and its playlist
    // bottom constraint is at 0.
    return sheet != nullptr && !sheet->loader->isAnimating() && sheet->collectionView->numberOfItems(0) > 0 &&
           sheet->playlistBottomConstraint.constant() == 0;
}

void PlaylistTourSteps::openCreateSheet() {
    if (CreatePlaylistVC* sheet = presentedSheet(navigation_)) {
        // The add sheet is cancelled if it is up. The two pops below then remove the album page
        // and the playlist details pushed after the user's playlists.
        sheet->onCancelPressed();
    }
    navigation_->popViewController(false);
    navigation_->popViewController(false);
    // The stack presents again once the add sheet has slid away.
    QTimer::singleShot(kSheetGone, this, [this] {
        if (auto* screen = qobject_cast<MyPlaylistVC*>(top())) {
            // If the user's playlists are not on top, nothing is presented, and the step below
            // finds no sheet.
            screen->onCreatePlaylistPressed();
        }
        if (CreatePlaylistVC* sheet = presentedSheet(navigation_)) {
            sheet->playlistNameTextField->setText(QStringLiteral("Evening Walk"));
            // The selection-change callback is called after the text is set, so the sheet reacts
            // as if to typing; createSheetShown then expects saveButton to be selected.
            sheet->textFieldDidChangeSelection(*sheet->playlistNameTextField);
        }
    });
}

bool PlaylistTourSteps::createSheetShown() const {
    CreatePlaylistVC* sheet = presentedSheet(navigation_);
    // Passes once the create constraint is at 0 and the save button is selected, which follows the
    // typed name.
    return sheet != nullptr && sheet->createBottomConstraint.constant() == 0 &&
           sheet->saveButton->isSelected();
}
