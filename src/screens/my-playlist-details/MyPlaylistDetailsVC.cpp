/*
 * Runs the user playlist page. Once the base page has loaded, it builds its adapter and view
 * model, plays from the adapter's songs and hands song and playlist edits to a UserPlaylistActions
 * it makes for the base. Edits go to the view model, whose replies come back as contentRemoved,
 * playlistDeleted or onFailed. A removal trims playlistData and rebuilds the adapter from it,
 * while a deletion closes the page after a short delay. The playlist menu goes through the actions
 * stored by makeSongActions, so that method must have run first.
 */
#include "screens/my-playlist-details/MyPlaylistDetailsVC.h"

#include "common/AppImage.h"
#include "common/BackSearchBar.h"
#include "common/CommonFooter.h"
#include "common/SongsCell.h"
#include "common/detail-page/AlbumTopCell.h"
#include "coordinator/MainCoordinator.h"
#include "screens/my-playlist-details/UserPlaylistActions.h"
#include "ui/Animator.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/Toast.h"

#include <chrono>

namespace varnoli {

namespace {

constexpr double kListInset = 16;
// Long enough for the deletion's toast to be read before the page goes.
constexpr std::chrono::milliseconds kCloseAfterDelete{500};

}  // namespace

std::unique_ptr<ui::ViewController> MyPlaylistDetailsVC::make(MyPlaylistDetailsVCValues values,
                                                              std::shared_ptr<MainCoordinator> coordinator) {
    return std::make_unique<MyPlaylistDetailsVC>(std::move(values), std::move(coordinator));
}

MyPlaylistDetailsVC::MyPlaylistDetailsVC(MyPlaylistDetailsVCValues values,
                                         std::shared_ptr<MainCoordinator> opener)
    : DetailPageVC(MenuFromType::UserPlaylist, std::move(opener)),
      playlistData(values.playlistData.value_or(UserPlaylistModel{})),
      gradientLayer(std::move(values.gradientLayer)) {}

MyPlaylistDetailsVC::~MyPlaylistDetailsVC() = default;

void MyPlaylistDetailsVC::viewDidLoad() {
    // navBar and collectionView are used below, so the base setup runs first.
    DetailPageVC::viewDidLoad();
    navBar->titleLabel->setText(playlistData.name.value_or(QString()));
    // The bar's search button serves as the more button.
    moreButton = navBar->searchButton;
    // The bar's button came with the search image; none of it may show.
    moreButton->setImageForAllStates(AppImage(AppImage::more).image());

    // The adapter must exist before it is set as data source and delegate below.
    adapter = std::make_unique<MyPlaylistDetailsAdapter>(this, playlistData, gradientLayer);
    vm = std::make_unique<MyPlaylistDetailsVM>(this);
    collectionView->registerCell<AlbumTopCell>(QStringLiteral("AlbumTopCell"));
    collectionView->registerCell<SongsCell>(QStringLiteral("SongsCell"));
    collectionView->registerSupplementaryView<CommonFooter>(ui::SupplementaryKind::Footer,
                                                            CommonFooter::kReuseIdentifier);
    collectionView->setDataSource(adapter.get());
    collectionView->setDelegate(adapter.get());
    collectionView->setContentInset(ui::EdgeInsets{0, kListInset, kListInset, kListInset});
}

std::unique_ptr<DetailSongActions> MyPlaylistDetailsVC::makeSongActions(std::function<void()> reloadRows) {
    // The id is copied now, so both callbacks act on the playlist the page opened with.
    const QString playlistId = playlistData.id.value_or(QString());
    auto actions = std::make_unique<UserPlaylistActions>(
        this, coordinator, std::move(reloadRows),
        [this, playlistId](const QString& contentID) { vm->removeContent(playlistId, contentID); },
        [this, playlistId] { vm->deletePlaylist(playlistId); });
    // A plain pointer to the actions handed back to the base; showPlaylistMenu relies on it being
    // set.
    playlistActions_ = actions.get();
    return actions;
}

RootModel MyPlaylistDetailsVC::playerRoot() const {
    return RootModel{playlistData.id.value_or(QString()), playlistData.name.value_or(QString())};
}

QList<SongDataModel> MyPlaylistDetailsVC::songs() const {
    // A copy of the rows, which follow playlistData after each removal.
    return adapter->dataSource;
}

void MyPlaylistDetailsVC::playAll() {
    playFromStart();
}

void MyPlaylistDetailsVC::playFromHeader() {
    playAll();
}

void MyPlaylistDetailsVC::didSelectSong(int at) {
    playFrom(adapter->dataSource, at);
}

void MyPlaylistDetailsVC::onMorePressed() {
    showPlaylistMenu();
}

void MyPlaylistDetailsVC::showPlaylistMenu() {
    playlistActions_->showPlaylistMenu(playlistItem());
}

SongDataModel MyPlaylistDetailsVC::playlistItem() const {
    const QList<UserPlaylistSongModel> list = playlistData.data.value_or(QList<UserPlaylistSongModel>());
    SongDataModel item;
    // The playlist's own id doubles as the content id, the first song's image serves as its
    // picture, and the song count becomes its subtitle line; for example, three songs give Total
    // Song : 3.
    item.playListID = playlistData.id;
    item.contentID = playlistData.id.value_or(QString());
    item.title = playlistData.name.value_or(QString());
    item.image = list.isEmpty() ? QString() : list.first().image.value_or(QString());
    item.artistname = QStringLiteral("Total Song : %1").arg(list.size());
    item.contentType = QStringLiteral("S");
    return item;
}

void MyPlaylistDetailsVC::contentRemoved(const QString& contentId, const QString& message) {
    toast(message);
    if (playlistData.data) {
        // Every song with that id is removed; with no song data there is nothing to trim.
        playlistData.data->removeIf(
            [&contentId](const UserPlaylistSongModel& song) { return song.contentID == contentId; });
    }
    // The adapter keeps its own copy of the rows, so it is rebuilt and the view reloaded.
    adapter->update(playlistData);
    collectionView->reloadData();
}

void MyPlaylistDetailsVC::playlistDeleted(const QString& message) {
    toast(message);
    // The QPointer lets a page closed during the delay skip the pop.
    ui::Animator::current().after(kCloseAfterDelete, [page = QPointer<MyPlaylistDetailsVC>(this)] {
        if (page != nullptr && page->coordinator) {
            page->coordinator->pop(true);
        }
    });
}

void MyPlaylistDetailsVC::onFailed(const QString& error) {
    showFailure(error);
}

void MyPlaylistDetailsVC::toast(const QString& text) {
    ui::ToastPresenter::current().show(*view(), text);
}

}  // namespace varnoli
