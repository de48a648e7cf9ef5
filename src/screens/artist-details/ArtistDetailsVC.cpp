#include "screens/artist-details/ArtistDetailsVC.h"

#include "common/AppColor.h"
#include "common/BackSearchBar.h"
#include "common/CommonFooter.h"
#include "common/SongsCell.h"
#include "common/TextKeys.h"
#include "coordinator/MainCoordinator.h"
#include "coordinator/MusicPlayerPresenting.h"
#include "core/Log.h"
#include "screens/album-details/DetailSongActions.h"
#include "screens/album-details/PlayingSongRow.h"
#include "screens/album-details/cells/ArtistAlbumCell.h"
#include "screens/artist-details/cells/ArtistBannerCell.h"
#include "screens/artist-details/cells/ArtistTopCell.h"
#include "screens/artist-details/cells/BiographyCell.h"
#include "screens/artist-details/cells/YouMayLikeCell.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/Toast.h"

#include <algorithm>

namespace varnoli {

namespace {
constexpr double kListInset = 16;
}  // namespace

ArtistDetailsVC::ArtistDetailsVC(ArtistDetailsVCValues values, std::shared_ptr<MainCoordinator> opener)
    : coordinator(std::move(opener)),
      artistDetails(values.artistDetails.value_or(ArtistDataModel{})),
      otherArtist(std::move(values.otherArtist)) {}

ArtistDetailsVC::~ArtistDetailsVC() = default;

void ArtistDetailsVC::loadView() {
    auto* root = new ui::View;
    navBar = new BackSearchBar;
    navBar->backButton->onTap([this] { onBackPressed(); });
    navBar->searchButton->onTap([this] { onSearchPressed(); });
    root->addSubview(navBar);
    collectionView = new ui::CollectionView;
    root->addSubview(collectionView);
    setView(root);
}

void ArtistDetailsVC::viewDidLoad() {
    navBar->titleLabel->setText(localized(ToastMessageKey::back));
    view()->setBackgroundColor(AppColor::background());
    collectionView->registerCell<ArtistTopCell>(QStringLiteral("ArtistTopCell"));
    collectionView->registerCell<BiographyCell>(BiographyCell::kReuseIdentifier);
    collectionView->registerCell<ArtistBannerCell>(ArtistBannerCell::kReuseIdentifier);
    collectionView->registerCell<SongsCell>(QStringLiteral("SongsCell"));
    collectionView->registerCell<ArtistAlbumCell>(ArtistAlbumCell::kReuseIdentifier);
    collectionView->registerCell<YouMayLikeCell>(YouMayLikeCell::kReuseIdentifier);
    collectionView->registerSupplementaryView<CommonFooter>(ui::SupplementaryKind::Footer,
                                                            CommonFooter::kReuseIdentifier);
    collectionView->setBackgroundColor(Qt::transparent);
    collectionView->setContentInset(ui::EdgeInsets::all(kListInset));
    actions_ = std::make_unique<DetailSongActions>(MenuFromType::Artist, this, coordinator,
                                                   [this] { collectionView->reloadData(); });
    setUp();
}

void ArtistDetailsVC::setUp() {
    // The view model goes first: replies of the artist shown so far must not
    // reach the new list.
    vm.reset();
    vm = std::make_unique<ArtistDetailsVM>(this, artistDetails);
    adapter = std::make_unique<ArtistDetailsAdapter>(this, artistDetails, otherArtist, collectionView);
    collectionView->setDataSource(adapter.get());
    collectionView->setDelegate(adapter.get());
    collectionView->reloadData();
    vm->fetchArtistDetails();
}

// Follows the player only while on top: a page covered by another is not
// the one the listener looks at.
void ArtistDetailsVC::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    playingSongObserver_ = platform::NotificationCenter::shared().addObserver(
        currentMusicIndexNotification(), this, [this](const platform::Notification& notification) {
            selectPlayingSong(notification, artistRoot(artistDetails), adapter->dataSource.size(),
                              *collectionView, ArtistDetailsAdapter::songs);
        });
}

void ArtistDetailsVC::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    if (playingSongObserver_) {
        platform::NotificationCenter::shared().removeObserver(*playingSongObserver_);
        playingSongObserver_.reset();
    }
}

void ArtistDetailsVC::viewDidLayoutSubviews() {
    const QRectF bounds = view()->bounds();
    navBar->setFrame(QRectF(0, 0, bounds.width(), BackSearchBar::kHeight));
    collectionView->setFrame(QRectF(0, BackSearchBar::kHeight, bounds.width(),
                                    std::max(0.0, bounds.height() - BackSearchBar::kHeight)));
}

void ArtistDetailsVC::onBackPressed() {
    if (coordinator) {
        coordinator->pop(true);
    }
}

void ArtistDetailsVC::onSearchPressed() {
    if (coordinator) {
        coordinator->gotoSearch();
    }
}

void ArtistDetailsVC::songsLoaded(const QList<SongDataModel>& songs) {
    adapter->setSongs(songs);
}

void ArtistDetailsVC::songsChecked(const QList<SongDataModel>& songs) {
    adapter->setSongs(songs);
}

void ArtistDetailsVC::biographyLoaded(const QString& biography) {
    adapter->biographyData =
        BiographyOverrides::current().biographyToShow(artistDetails.artistName, biography);
    collectionView->reloadSections({ArtistDetailsAdapter::biography});
}

void ArtistDetailsVC::bioLoadFailed() {
    log(LogLevel::alert, QStringLiteral("Bio load failed"));
}

void ArtistDetailsVC::bannerLoaded(const AlbumDataModel& banner) {
    adapter->bannerData = banner;
    collectionView->reloadSections({ArtistDetailsAdapter::banner});
}

void ArtistDetailsVC::bannarLoadFailed() {
    log(LogLevel::alert, QStringLiteral("Banar load failed"));
}

void ArtistDetailsVC::albumsLoaded(const QList<AlbumDataModel>& albums) {
    adapter->albumByArtistData = albums;
    collectionView->reloadSections({ArtistDetailsAdapter::albums});
}

void ArtistDetailsVC::onFailed(const QString& error) {
    log(LogLevel::alert, error);
    ui::ToastPresenter::current().show(*view(), error);
}

void ArtistDetailsVC::playArtist() {
    MusicPlayerPresenting& player = MusicPlayerPresenting::shared();
    if (player.root == artistRoot(artistDetails)) {
        player.togglePlayPause();
    } else if (coordinator) {
        coordinator->openMusicPlayer(adapter->dataSource, 0, artistRoot(artistDetails), /*isRadio=*/false);
    }
}

bool ArtistDetailsVC::toggleArtistFavourite() {
    return vm->toggleFavourite();
}

void ArtistDetailsVC::shareArtist(ui::View*) {
    const RootModel root = artistRoot(artistDetails);
    shareWithHost(coordinator, root.contentId, artistDetails.contentType.value_or(QStringLiteral("A")));
}

void ArtistDetailsVC::playSong(const QList<SongDataModel>& songs, int index) {
    if (coordinator) {
        coordinator->openMusicPlayer(songs, index, artistRoot(artistDetails), /*isRadio=*/false);
    }
}

void ArtistDetailsVC::openMoreMenu(const SongDataModel& song) {
    actions_->showMoreMenu(song);
}

void ArtistDetailsVC::openCallerTune(const std::optional<SongDataModel>& song) {
    actions_->offerCallerTune(song);
}

void ArtistDetailsVC::openAlbum(const AlbumDataModel& album) {
    if (coordinator) {
        coordinator->gotoAlbumDetails(album);
    }
}

void ArtistDetailsVC::openArtist(const ArtistDataModel& artist) {
    otherArtist.removeIf(
        [&artist](const ArtistDataModel& other) { return other.contentID == artist.contentID; });
    // The new list shows them in a random order.
    otherArtist << artistDetails;
    artistDetails = artist;
    setUp();
}

}  // namespace varnoli
