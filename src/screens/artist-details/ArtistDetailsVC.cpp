/*
 * Drives the artist page. viewDidLoad registers each cell kind and the footer, then setUp builds a
 * fresh view model and list for the current artist and starts its loads. The view model's answers
 * come back through the protocol callbacks: each stores its data in the adapter and reloads only
 * its own section, except songs, which go through setSongs. Taps in the list come back through
 * playSong and openArtist. openArtist swaps the shown artist into the other-artists list and runs
 * setUp again, so the view model, the adapter and the collection view's data source are rebuilt
 * together.
 */
#include "screens/artist-details/ArtistDetailsVC.h"

#include "common/CommonFooter.h"
#include "common/SongsCell.h"
#include "common/detail-page/ArtistAlbumCell.h"
#include "common/detail-page/BiographyCell.h"
#include "common/detail-page/DetailSongActions.h"
#include "core/Log.h"
#include "screens/artist-details/BiographyOverrides.h"
#include "screens/artist-details/cells/ArtistBannerCell.h"
#include "screens/artist-details/cells/ArtistTopCell.h"
#include "screens/artist-details/cells/YouMayLikeCell.h"
#include "ui/CollectionView.h"

namespace varnoli {

namespace {
constexpr double kListInset = 16;
}  // namespace

// A route without an artist gives an empty ArtistDataModel. Its loads then run with absent ids:
// the songs request is sent with an empty id, and the biography and banner are reported as failed
// without a request.
ArtistDetailsVC::ArtistDetailsVC(ArtistDetailsVCValues values, std::shared_ptr<MainCoordinator> opener)
    : DetailPageVC(MenuFromType::Artist, std::move(opener)),
      artistDetails(values.artistDetails.value_or(ArtistDataModel{})),
      otherArtist(std::move(values.otherArtist)) {}

ArtistDetailsVC::~ArtistDetailsVC() = default;

void ArtistDetailsVC::viewDidLoad() {
    DetailPageVC::viewDidLoad();
    // Each identifier registered here is the key under which the list reuses that cell kind.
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
    // setUp comes last because it needs the collection view registered and inset before the new
    // list reloads.
    setUp();
}

void ArtistDetailsVC::setUp() {
    // The view model goes first: replies of the artist shown so far must not
    // reach the new list.
    vm.reset();
    vm = std::make_unique<ArtistDetailsVM>(this, artistDetails);
    // The adapter takes its own copies of the artist and the other artists, so later changes to
    // these members reach it only through another setUp.
    adapter = std::make_unique<ArtistDetailsAdapter>(this, artistDetails, otherArtist, collectionView);
    collectionView->setDataSource(adapter.get());
    collectionView->setDelegate(adapter.get());
    // The reload shows the new list before any request is sent, so sections that wait on a load
    // start empty.
    collectionView->reloadData();
    // Starts the chain of loads: songs, then biography, then banner, then albums.
    vm->fetchArtistDetails();
}

QList<SongDataModel> ArtistDetailsVC::songs() const {
    // The player plays the adapter's current songs, so once songsChecked has answered these carry
    // the caller-tune marks.
    return adapter->dataSource;
}

void ArtistDetailsVC::songsLoaded(const QList<SongDataModel>& list) {
    adapter->setSongs(list);
}

void ArtistDetailsVC::songsChecked(const QList<SongDataModel>& list) {
    // The marked list replaces the list from songsLoaded as a whole, through the same setSongs
    // path.
    adapter->setSongs(list);
}

void ArtistDetailsVC::biographyLoaded(const QString& biography) {
    // The overrides are read again for each biography. A nullopt result leaves the biography
    // section without an item.
    adapter->biographyData =
        BiographyOverrides::current().biographyToShow(artistDetails.artistName, biography);
    collectionView->reloadSections({ArtistDetailsAdapter::biography});
}

void ArtistDetailsVC::bioLoadFailed() {
    // The failure is only logged, and the biography section stays empty.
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
    showFailure(error);
}

void ArtistDetailsVC::playFromHeader() {
    playFromStart();
}

bool ArtistDetailsVC::toggleFavourite() {
    return vm->toggleFavourite();
}

void ArtistDetailsVC::shareContent() {
    shareWithHost(coordinator, artistRoot(artistDetails).contentId,
                  artistDetails.contentType.value_or(QStringLiteral("A")));
}

void ArtistDetailsVC::playSong(const QList<SongDataModel>& list, int index) {
    playFrom(list, index);
}

void ArtistDetailsVC::openArtist(const ArtistDataModel& artist) {
    // This removes every other artist whose contentID matches, duplicates included, and two absent
    // ids also count as equal. Example: showing X with others [A, B, C], a tap on B gives [A, C,
    // X], and B is then shown.
    otherArtist.removeIf(
        [&artist](const ArtistDataModel& other) { return other.contentID == artist.contentID; });
    // The new list shows them in a random order.
    otherArtist << artistDetails;
    artistDetails = artist;
    setUp();
}

}  // namespace varnoli
