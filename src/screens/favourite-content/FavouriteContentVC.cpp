/*
 * Runs the favourites screen on top of LibraryListVC. makeFilterBar supplies a horizontal chip
 * row. viewDidLoad creates the view model and a single adapter, wires that adapter to both the
 * chip row and the list, and then shows the "All" favourites. The chosen chip is kept in
 * chosenChip_, so a chip tap and a later reloadRows read the store with the same filter. openPage
 * converts a favourite into the model its detail page expects and passes it to the coordinator.
 */
#include "screens/favourite-content/FavouriteContentVC.h"

#include "common/BackSearchBar.h"
#include "common/TextKeys.h"
#include "coordinator/MainCoordinator.h"
#include "models/ContentConversions.h"
#include "screens/favourite-content/cells/FavHeaderCell.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

namespace varnoli {

FavouriteContentVC::FavouriteContentVC(FavouriteContentVCValues, std::shared_ptr<MainCoordinator> opener)
    : LibraryListVC(MenuFromType::Favourite, std::move(opener)) {}

FavouriteContentVC::~FavouriteContentVC() = default;

ui::View* FavouriteContentVC::makeFilterBar() {
    // The adapter built in viewDidLoad compares collections against this pointer to tell the chip
    // row from the list.
    headerCollectionView = new ui::CollectionView;
    headerCollectionView->setScrollDirection(ui::ScrollDirection::Horizontal);
    return headerCollectionView;
}

void FavouriteContentVC::viewDidLoad() {
    LibraryListVC::viewDidLoad();
    navBar->titleLabel->setText(localized(VideoMenuKey::favourites));
    vm = std::make_unique<FavouriteContentVM>();
    // One adapter serves both collections and takes this screen as the target for chip taps and
    // row actions.
    adapter = std::make_unique<FavouriteContentAdapter>(this, headerCollectionView);
    headerCollectionView->registerCell<FavHeaderCell>(FavHeaderCell::kReuseIdentifier);
    headerCollectionView->setDataSource(adapter.get());
    headerCollectionView->setDelegate(adapter.get());
    headerCollectionView->setContentInset(ui::EdgeInsets{0, kChipInset, 0, kChipInset});
    collectionView->setDataSource(adapter.get());
    collectionView->setDelegate(adapter.get());
    // Marks the "All" chip as chosen, matching chosenChip_'s initial value of unknown.
    headerCollectionView->selectItem({0, 0}, true, ui::ScrollPosition::Left);
    // On first load, a failed read shows an empty list.
    showFavourites(vm->favourites(chosenChip_).value_or(QList<SongDataModel>()));
}

void FavouriteContentVC::onHeaderSelected(ContentType type) {
    // Stored even when the read fails, so a later reloadRows reads with the tapped chip.
    chosenChip_ = type;
    // A failed read keeps the rows shown.
    if (const std::optional<QList<SongDataModel>> favourites = vm->favourites(type)) {
        showFavourites(*favourites);
    }
}

void FavouriteContentVC::reloadRows() {
    // Re-reads with the remembered chip; here, unlike a chip tap, a failed read empties the list.
    showFavourites(vm->favourites(chosenChip_).value_or(QList<SongDataModel>()));
}

void FavouriteContentVC::openPage(const SongDataModel& item) {
    // The item is the album, playlist, show or artist itself, whatever
    // album or artist fields it carries.
    switch (ContentType(item.contentType)) {
        case ContentType::podcast: {
            AlbumDataModel show = toAlbumDataModel(item);
            // The show's id is the favourite's own contentID, whatever the conversion put there.
            show.contentID = item.contentID;
            coordinator->gotoPodcastAudio(show, /*isShow=*/true);
            break;
        }
        case ContentType::r:
        case ContentType::p: {
            AlbumDataModel album = toAlbumDataModel(item);
            album.contentID = item.contentID;
            coordinator->gotoAlbumDetails(album);
            break;
        }
        case ContentType::a: {
            ArtistDataModel artist = toArtistDataModel(item);
            artist.contentID = item.contentID;
            // Both ids of the artist model take the favourite's contentID, because the favourite
            // is the artist itself.
            artist.artistID = item.contentID;
            coordinator->gotoArtistDetails(artist, {});
            break;
        }
        // Songs, videos and any other type have no page here, so nothing opens.
        default:
            break;
    }
}

void FavouriteContentVC::showFavourites(const QList<SongDataModel>& favourites) {
    // Replaces the list's rows as a whole and reloads; the chip row and its selection stay
    // untouched.
    adapter->dataSource = favourites;
    collectionView->reloadData();
}

}  // namespace varnoli
