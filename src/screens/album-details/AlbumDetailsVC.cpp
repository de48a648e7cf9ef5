#include "screens/album-details/AlbumDetailsVC.h"

#include "common/AppColor.h"
#include "common/BackSearchBar.h"
#include "common/CommonFooter.h"
#include "common/SongsCell.h"
#include "common/TextKeys.h"
#include "coordinator/MainCoordinator.h"
#include "coordinator/MusicPlayerPresenting.h"
#include "core/Log.h"
#include "models/catalogue/AlbumResponse.h"
#include "screens/album-details/DetailSongActions.h"
#include "screens/album-details/PlayingSongRow.h"
#include "screens/album-details/cells/AlbumTopCell.h"
#include "screens/album-details/cells/ArtistAlbumCell.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/Toast.h"

#include <algorithm>

namespace varnoli {

namespace {
constexpr double kListInset = 16;
}  // namespace

AlbumDetailsVC::AlbumDetailsVC(AlbumDetailsVCValues values, std::shared_ptr<MainCoordinator> opener)
    : coordinator(std::move(opener)), albumData(values.albumData.value_or(AlbumDataModel{})) {}

AlbumDetailsVC::~AlbumDetailsVC() = default;

void AlbumDetailsVC::loadView() {
    auto* root = new ui::View;
    navBar = new BackSearchBar;
    navBar->backButton->onTap([this] { onBackPressed(); });
    navBar->searchButton->onTap([this] { onSearchPressed(); });
    root->addSubview(navBar);
    collectionView = new ui::CollectionView;
    root->addSubview(collectionView);
    setView(root);
}

void AlbumDetailsVC::viewDidLoad() {
    navBar->titleLabel->setText(localized(ToastMessageKey::back));
    view()->setBackgroundColor(AppColor::background());
    vm = std::make_unique<AlbumDetailsVM>(this, albumData);
    adapter = std::make_unique<AlbumDetailsAdapter>(this, albumData);
    actions_ = std::make_unique<DetailSongActions>(MenuFromType::Album, this, coordinator,
                                                   [this] { collectionView->reloadData(); });
    collectionView->registerCell<AlbumTopCell>(QStringLiteral("AlbumTopCell"));
    collectionView->registerCell<SongsCell>(QStringLiteral("SongsCell"));
    collectionView->registerCell<ArtistAlbumCell>(ArtistAlbumCell::kReuseIdentifier);
    collectionView->registerSupplementaryView<CommonFooter>(ui::SupplementaryKind::Footer,
                                                            CommonFooter::kReuseIdentifier);
    collectionView->setDataSource(adapter.get());
    collectionView->setDelegate(adapter.get());
    collectionView->setContentInset(ui::EdgeInsets{0, kListInset, kListInset, kListInset});
    vm->load();
}

// Follows the player only while on top: a page covered by another is not
// the one the listener looks at.
void AlbumDetailsVC::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    playingSongObserver_ = platform::NotificationCenter::shared().addObserver(
        currentMusicIndexNotification(), this, [this](const platform::Notification& notification) {
            selectPlayingSong(notification, root(), adapter->dataSource.size(), *collectionView,
                              AlbumDetailsAdapter::songs);
        });
}

void AlbumDetailsVC::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    if (playingSongObserver_) {
        platform::NotificationCenter::shared().removeObserver(*playingSongObserver_);
        playingSongObserver_.reset();
    }
}

void AlbumDetailsVC::viewDidLayoutSubviews() {
    const QRectF bounds = view()->bounds();
    navBar->setFrame(QRectF(0, 0, bounds.width(), BackSearchBar::kHeight));
    collectionView->setFrame(QRectF(0, BackSearchBar::kHeight, bounds.width(),
                                    std::max(0.0, bounds.height() - BackSearchBar::kHeight)));
}

void AlbumDetailsVC::onBackPressed() {
    if (coordinator) {
        coordinator->pop(true);
    }
}

void AlbumDetailsVC::onSearchPressed() {
    if (coordinator) {
        coordinator->gotoSearch();
    }
}

void AlbumDetailsVC::showSongs(const QList<SongDataModel>& songs) {
    adapter->dataSource = songs;
    collectionView->reloadData();
}

void AlbumDetailsVC::onSuccess(const std::any& value) {
    const auto* reply = std::any_cast<AlbumResponse>(&value);
    if (reply == nullptr) {
        return;
    }
    adapter->bottomData.clear();
    for (const AlbumModel& album : reply->data) {
        adapter->bottomData << AlbumDataModel::fromAlbum(album);
    }
    collectionView->reloadData();
}

void AlbumDetailsVC::onFailed(const QString& error) {
    log(LogLevel::alert, error);
    ui::ToastPresenter::current().show(*view(), error);
}

void AlbumDetailsVC::didTapPlay() {
    MusicPlayerPresenting& player = MusicPlayerPresenting::shared();
    if (player.root == root()) {
        player.togglePlayPause();
    } else if (coordinator) {
        coordinator->openMusicPlayer(adapter->dataSource, 0, root(), /*isRadio=*/false);
    }
}

bool AlbumDetailsVC::didTapFavourite() {
    return actions_->toggleFavourite(songFromAlbum(albumData));
}

void AlbumDetailsVC::didTapShare(const AlbumDataModel& content) {
    shareWithHost(coordinator, content.contentID, content.contentType);
}

void AlbumDetailsVC::didTapMore(const SongDataModel& song) {
    actions_->showMoreMenu(song);
}

void AlbumDetailsVC::didTapRBT(const std::optional<SongDataModel>& song) {
    actions_->offerCallerTune(song);
}

void AlbumDetailsVC::didSelectSong(int at) {
    if (coordinator) {
        coordinator->openMusicPlayer(adapter->dataSource, at, root(), /*isRadio=*/false);
    }
}

void AlbumDetailsVC::didSelectAlbum(const AlbumDataModel& album) {
    if (coordinator) {
        coordinator->gotoAlbumDetails(album);
    }
}

}  // namespace varnoli
