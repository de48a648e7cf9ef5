/*
 * Implements the album, playlist and artist steps as action and check pairs. Each action drives
 * the screen on top of the shared navigation stack by calling its cells' and adapter's handlers
 * directly. Each check reads back what those screens, the shared player and the database show. The
 * helpers below return null when the screen or cell is not there yet, so checks stay false until
 * the view catches up. kDownloadedSong ties the album-page download to the artist-page steps, and
 * downloadedRow_ carries the found row from showDownloadedSong to the two steps after it.
 */
#include "DetailPagesTourSteps.h"

#include "TourChecks.h"

#include <varnoli/VarnoliZR.h>

#include "api/ArtisService.h"
#include "common/MoreMenuVC.h"
#include "common/SongsCell.h"
#include "common/detail-page/AlbumTopCell.h"
#include "common/detail-page/ArtistAlbumCell.h"
#include "common/detail-page/BiographyCell.h"
#include "coordinator/MainCoordinator.h"
#include "coordinator/MusicPlayerPresenting.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/ArtistDataModel.h"
#include "screens/album-details/AlbumDetailsVC.h"
#include "screens/artist-details/ArtistDetailsVC.h"
#include "screens/artist-details/cells/YouMayLikeCell.h"
#include "screens/caller-tune/RBTSetVC.h"
#include "ui/BottomSheet.h"
#include "ui/CollectionView.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/PopupItem.h"

using namespace varnoli;

namespace {

const QString kDownloadedSong = QStringLiteral("71002");

// The sheet the presenter currently displays, or null when there is none or it is of another type.
template <class Screen>
Screen* displayedSheet() {
    return qobject_cast<Screen*>(ui::BottomSheetPresenter::current().displayed());
}

// Only album and artist detail pages have a list here. Any other screen gives null, which turns
// visibleCell and scrollToEnd into no-ops.
ui::CollectionView* listOf(ui::ViewController* screen) {
    if (auto* album = qobject_cast<AlbumDetailsVC*>(screen)) {
        return album->collectionView;
    }
    if (auto* artist = qobject_cast<ArtistDetailsVC*>(screen)) {
        return artist->collectionView;
    }
    return nullptr;
}

// cellForItem yields only a cell that currently exists, and qobject_cast also rejects a cell of
// another type at that index.
template <class Cell>
Cell* visibleCell(ui::ViewController* screen, int section, int row = 0) {
    ui::CollectionView* list = listOf(screen);
    return list != nullptr ? qobject_cast<Cell*>(list->cellForItem({section, row})) : nullptr;
}

// Brings the last item of the last section to the bottom. std::max keeps row 0 for an empty last
// section, instead of row -1.
void scrollToEnd(ui::ViewController* screen) {
    if (ui::CollectionView* list = listOf(screen)) {
        const int last = list->numberOfSections() - 1;
        list->scrollToItem({last, std::max(0, list->numberOfItems(last) - 1)}, ui::ScrollPosition::Bottom,
                           false);
    }
}

}  // namespace

// This coordinator is private to these steps and is used to open the playlist and artist pages.
DetailPagesTourSteps::DetailPagesTourSteps(ui::NavigationController* navigation, ui::TabBarController* tabs)
    : navigation_(navigation), coordinator_(std::make_shared<MainCoordinator>(navigation, tabs)) {}

DetailPagesTourSteps::~DetailPagesTourSteps() = default;

// navigation_ is a QPointer, so a destroyed controller gives null rather than a dangling pointer.
ui::ViewController* DetailPagesTourSteps::top() const {
    return navigation_ != nullptr ? navigation_->topViewController() : nullptr;
}

// Section 0 holds the header and section 1 the songs. A missing header or first row passes null to
// showsPicture.
bool DetailPagesTourSteps::albumShown() const {
    auto* page = qobject_cast<AlbumDetailsVC*>(top());
    auto* header = visibleCell<AlbumTopCell>(top(), 0);
    auto* first = visibleCell<SongsCell>(top(), 1);
    return page != nullptr && showsPicture(header != nullptr ? header->imageIV : nullptr) &&
           showsPicture(first != nullptr ? first->imageIV : nullptr);
}

void DetailPagesTourSteps::playAlbum() {
    if (auto* header = visibleCell<AlbumTopCell>(top(), 0)) {
        header->onPlayPressed();
    }
}

// Also requires row 0 to be selected, the player's index to be 0 and playing, and the popup item
// to carry an image.
bool DetailPagesTourSteps::albumPlaysFromFirstSong() const {
    auto* first = visibleCell<SongsCell>(top(), 1);
    MusicPlayerPresenting& player = MusicPlayerPresenting::shared();
    return albumShown() && first != nullptr && first->isSelected() && player.index() == 0 &&
           player.isPlaying() && !player.popupItem()->image().isNull();
}

void DetailPagesTourSteps::scrollToAlbumsRow() {
    scrollToEnd(top());
}

bool DetailPagesTourSteps::albumsRowShown() const {
    auto* row = visibleCell<ArtistAlbumCell>(top(), 2);
    return row != nullptr && firstTileShown(row->collectionView);
}

// Scrolls back to the top, since the step before scrolled to the end, and opens the menu of the
// adapter's first song.
void DetailPagesTourSteps::openSongMenu() {
    if (auto* page = qobject_cast<AlbumDetailsVC*>(top())) {
        page->collectionView->scrollToItem({0, 0}, ui::ScrollPosition::Top, false);
        page->openMoreMenu(page->adapter->dataSource.front());
    }
}

bool DetailPagesTourSteps::songMenuShown() const {
    auto* menu = displayedSheet<MoreMenuVC>();
    return menu != nullptr && showsPicture(menu->iconIV);
}

// Dismisses the song menu left by the step before, then presses caller-tune on the first song row.
void DetailPagesTourSteps::offerCallerTune() {
    ui::BottomSheetPresenter::current().dismiss();
    if (auto* row = visibleCell<SongsCell>(top(), 1, 0)) {
        row->onRBTPressed();
    }
}

bool DetailPagesTourSteps::callerTuneOfferShown() const {
    return displayedSheet<RBTSetVC>() != nullptr;
}

// Opens the menu of every song matching kDownloadedSong and, if a MoreMenuVC is then displayed,
// chooses offline download. With no match, no menu is displayed and nothing is downloaded.
void DetailPagesTourSteps::downloadSong() {
    ui::BottomSheetPresenter::current().dismiss();
    auto* page = qobject_cast<AlbumDetailsVC*>(top());
    if (page == nullptr) {
        return;
    }
    for (const SongDataModel& song : page->adapter->dataSource) {
        if (song.contentID == kDownloadedSong) {
            page->openMoreMenu(song);
        }
    }
    if (auto* menu = displayedSheet<MoreMenuVC>()) {
        menu->onMenuSelected(MenuItemType::offlineDownload);
        ui::BottomSheetPresenter::current().dismiss();
    }
}

// Needs both the database record and the download mark on row 1 of the songs section. isVisibleTo
// tests visibility relative to the cell, not on screen.
bool DetailPagesTourSteps::songDownloaded() const {
    auto* row = visibleCell<SongsCell>(top(), 1, 1);
    return DatabaseHandler{viewContext()}.getSongBy(kDownloadedSong).has_value() && row != nullptr &&
           row->downloadMarkIV->isVisibleTo(row);
}

// Builds the playlist model by hand. For the base URL, section keeps the part before the first
// "/api/", or the whole value when it has none; an unset variable gives an empty prefix. The
// "<$size$>" marker is left in the path as it is.
void DetailPagesTourSteps::openPlaylist() {
    AlbumDataModel playlist;
    playlist.contentID = QStringLiteral("6101");
    playlist.contentType = QStringLiteral("P");
    playlist.title = QStringLiteral("Rainy Day Acoustic");
    playlist.artistname = QStringLiteral("Acoustic moods for grey afternoons");
    playlist.image =
        QString::fromLatin1(qgetenv("VARNOLI_API_BASE_URL")).section(QStringLiteral("/api/"), 0, 0) +
        QStringLiteral("/media/images/<$size$>/playlist/6101.png");
    coordinator_->gotoAlbumDetails(playlist);
}

// Content type "P" tells this page apart from the album page, which is checked by the same
// albumShown.
bool DetailPagesTourSteps::playlistShown() const {
    auto* page = qobject_cast<AlbumDetailsVC*>(top());
    return page != nullptr && page->albumData.contentType == QLatin1String("P") && albumShown();
}

// The reply arrives asynchronously. A failed or empty reply opens nothing, so the check times out.
// Each artist's id is copied into contentID and artistID with type "A"; the first artist is
// opened, and the rest become its others.
void DetailPagesTourSteps::openArtist() {
    APIServiceCore::ArtisService::getPopularArtist(
        [this](std::optional<PopularArtistResponse> reply, std::optional<QString>) {
            if (!reply || reply->data.isEmpty()) {
                return;
            }
            QList<ArtistDataModel> artists;
            for (ArtistModel artist : reply->data) {
                artist.contentID = artist.id;
                artist.artistID = artist.id;
                artist.contentType = QStringLiteral("A");
                artists << ArtistDataModel::fromArtist(artist);
            }
            const ArtistDataModel shown = artists.takeFirst();
            coordinator_->gotoArtistDetails(shown, artists);
        },
        this);
}

bool DetailPagesTourSteps::artistShown() const {
    auto* page = qobject_cast<ArtistDetailsVC*>(top());
    auto* header = visibleCell<AlbumTopCell>(top(), 0);
    return page != nullptr && page->adapter->biographyData && !page->adapter->dataSource.isEmpty() &&
           showsPicture(header != nullptr ? header->imageIV : nullptr);
}

// The loop does not stop at a match, so the last matching row is kept. With no match,
// downloadedRow_ keeps its earlier value, 0 at first.
void DetailPagesTourSteps::showDownloadedSong() {
    auto* page = qobject_cast<ArtistDetailsVC*>(top());
    if (page == nullptr) {
        return;
    }
    const auto& songs = page->adapter->dataSource;
    for (int row = 0; row < songs.size(); ++row) {
        if (songs[row].contentID == kDownloadedSong) {
            downloadedRow_ = row;
            page->collectionView->scrollToItem({ArtistDetailsAdapter::songs, row},
                                               ui::ScrollPosition::CenteredVertically, false);
        }
    }
}

bool DetailPagesTourSteps::downloadedSongShown() const {
    auto* row = visibleCell<SongsCell>(top(), ArtistDetailsAdapter::songs, downloadedRow_);
    return row != nullptr && row->song && row->song->contentID == kDownloadedSong &&
           row->downloadMarkIV->isVisibleTo(row) && showsPicture(row->imageIV);
}

// Selects the row through the list's delegate, as a tap on it would.
void DetailPagesTourSteps::playDownloadedSong() {
    if (ui::CollectionView* list = listOf(top())) {
        list->delegate()->didSelectItem(*list, {ArtistDetailsAdapter::songs, downloadedRow_});
    }
}

bool DetailPagesTourSteps::downloadedSongPlays() const {
    const MusicPlayerPresenting& player = MusicPlayerPresenting::shared();
    const std::optional<SongDataModel> song = player.currentSong();
    return song && song->contentID == kDownloadedSong && player.isPlaying();
}

// Presses read more on the biography cell in section 1, then scrolls that section to the top.
void DetailPagesTourSteps::readBiography() {
    if (auto* biography = visibleCell<BiographyCell>(top(), 1)) {
        biography->onReadMorePressed();
    }
    if (ui::CollectionView* list = listOf(top())) {
        list->scrollToItem({1, 0}, ui::ScrollPosition::Top, false);
    }
}

bool DetailPagesTourSteps::biographyRead() const {
    auto* page = qobject_cast<ArtistDetailsVC*>(top());
    return page != nullptr && page->adapter->isBioGraphySelect;
}

void DetailPagesTourSteps::scrollToOtherArtists() {
    scrollToEnd(top());
}

// Section 5 is where these steps expect the other artists' row.
bool DetailPagesTourSteps::otherArtistsShown() const {
    auto* row = visibleCell<YouMayLikeCell>(top(), 5);
    return row != nullptr && firstTileShown(row->collectionView);
}
