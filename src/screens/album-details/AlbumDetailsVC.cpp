/*
 * The album page's controller. Once its view loads, it builds the view model and the adapter over
 * the same album data, registers the cells and the footer that the adapter dequeues, and starts
 * loading. Songs arrive through showSongs() and the artist's other albums through onSuccess();
 * each replaces the adapter's list and reloads the collection. Playback, favourites and sharing
 * use albumData. vm and adapter exist only after viewDidLoad(), so songs(), showSongs(),
 * onSuccess() and didSelectSong() need it to have run.
 */
#include "screens/album-details/AlbumDetailsVC.h"

#include "common/CommonFooter.h"
#include "common/SongsCell.h"
#include "common/detail-page/AlbumTopCell.h"
#include "common/detail-page/ArtistAlbumCell.h"
#include "common/detail-page/DetailSongActions.h"
#include "models/catalogue/AlbumResponse.h"
#include "ui/CollectionView.h"

namespace varnoli {

namespace {
constexpr double kListInset = 16;
}  // namespace

AlbumDetailsVC::AlbumDetailsVC(AlbumDetailsVCValues values, std::shared_ptr<MainCoordinator> opener)
    : DetailPageVC(MenuFromType::Album, std::move(opener)),
      albumData(values.albumData.value_or(AlbumDataModel{})) {}

AlbumDetailsVC::~AlbumDetailsVC() = default;

void AlbumDetailsVC::viewDidLoad() {
    DetailPageVC::viewDidLoad();
    vm = std::make_unique<AlbumDetailsVM>(this, albumData);
    adapter = std::make_unique<AlbumDetailsAdapter>(this, albumData);
    // These reuse identifiers must match the ones cellForItem() dequeues with.
    collectionView->registerCell<AlbumTopCell>(QStringLiteral("AlbumTopCell"));
    collectionView->registerCell<SongsCell>(QStringLiteral("SongsCell"));
    collectionView->registerCell<ArtistAlbumCell>(ArtistAlbumCell::kReuseIdentifier);
    collectionView->registerSupplementaryView<CommonFooter>(ui::SupplementaryKind::Footer,
                                                            CommonFooter::kReuseIdentifier);
    collectionView->setDataSource(adapter.get());
    collectionView->setDelegate(adapter.get());
    // No inset at the top, 16 on both sides and at the bottom.
    collectionView->setContentInset(ui::EdgeInsets{0, kListInset, kListInset, kListInset});
    // Loading starts only once the adapter is the data source, so anything the view model hands
    // back has a list to fill.
    vm->load();
}

RootModel AlbumDetailsVC::playerRoot() const {
    return RootModel{albumData.contentID, albumData.contentType};
}

QList<SongDataModel> AlbumDetailsVC::songs() const {
    return adapter->dataSource;
}

void AlbumDetailsVC::showSongs(const QList<SongDataModel>& list) {
    adapter->dataSource = list;
    collectionView->reloadData();
}

void AlbumDetailsVC::onSuccess(const std::any& value) {
    // A payload of any other type gives null and is ignored.
    const auto* reply = std::any_cast<AlbumResponse>(&value);
    if (reply == nullptr) {
        return;
    }
    // Clearing first replaces rather than appends; an empty reply removes the albums section.
    adapter->bottomData.clear();
    for (const AlbumModel& album : reply->data) {
        adapter->bottomData << AlbumDataModel::fromAlbum(album);
    }
    collectionView->reloadData();
}

void AlbumDetailsVC::onFailed(const QString& error) {
    showFailure(error);
}

void AlbumDetailsVC::playFromHeader() {
    playFromStart();
}

bool AlbumDetailsVC::toggleFavourite() {
    return actions().toggleFavourite(songFromAlbum(albumData));
}

void AlbumDetailsVC::shareContent() {
    shareWithHost(coordinator, albumData.contentID, albumData.contentType);
}

void AlbumDetailsVC::didSelectSong(int at) {
    // at is the row in the songs section, which is also the index into dataSource.
    playFrom(adapter->dataSource, at);
}

}  // namespace varnoli
