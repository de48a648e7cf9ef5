/*
 * Runs the music-video screen: a back-and-search bar, a header that plays the chosen video, and a
 * list of all videos below. The list's data and taps go through MusicVideoPlayerAdapter, which
 * calls didSelectVideo and openMoreMenu. The more menu, the header and the view model report back
 * through the delegate methods here. `index` picks the header's video and the highlighted row, and
 * every read of it goes through playingRow's range check.
 */
#include "screens/music-video-player/MusicVideoPlayerVC.h"

#include "common/AppColor.h"
#include "common/BackSearchBar.h"
#include "common/BottomSheetAttributes.h"
#include "common/MoreMenuModel.h"
#include "common/MoreMenuVC.h"
#include "common/TextKeys.h"
#include "common/VideoSongCell.h"
#include "coordinator/MainCoordinator.h"
#include "screens/music-video-player/MusicVideoTopView.h"
#include "ui/BottomSheet.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/Toast.h"

namespace varnoli {

MusicVideoPlayerVC::MusicVideoPlayerVC(MusicVideoPlayerVCValues values,
                                       std::shared_ptr<MainCoordinator> opener)
    : coordinator(std::move(opener)), index(values.index), videos(std::move(values.videos)) {
    setHidesBottomBarWhenPushed(true);
}

MusicVideoPlayerVC::~MusicVideoPlayerVC() = default;

std::unique_ptr<ui::ViewController> MusicVideoPlayerVC::make(MusicVideoPlayerVCValues values,
                                                             std::shared_ptr<MainCoordinator> coordinator) {
    return std::make_unique<MusicVideoPlayerVC>(std::move(values), std::move(coordinator));
}

void MusicVideoPlayerVC::loadView() {
    auto* root = new ui::View;
    navBar = new BackSearchBar;
    navBar->backButton->onTap([this] { onBackPressed(); });
    navBar->searchButton->onTap([this] { onSearchPressed(); });
    topView = new MusicVideoTopView;
    collectionView = new ui::CollectionView;
    root->addSubview(navBar);
    root->addSubview(topView);
    root->addSubview(collectionView);
    setView(root);
}

void MusicVideoPlayerVC::viewDidLoad() {
    navBar->titleLabel->setText(localized(ToastMessageKey::back));
    // Entering or leaving full screen changes what the screen holds.
    topView->onFullscreen = [this](bool) { relayout(); };
    if (const std::optional<int> row = playingRow()) {
        topView->setVideo(videos.at(*row));
    }
    topView->delegate = this;

    view()->setBackgroundColor(AppColor::background());
    // The adapter takes its own copy of the list and holds this screen as a weak presenter.
    adapter = std::make_unique<MusicVideoPlayerAdapter>(this, videos);
    vm = std::make_unique<MusicVideoPlayerVM>(this);
    // The identifier must match the one the adapter dequeues with, or the adapter finds no
    // registered cell.
    collectionView->registerCell<VideoSongCell>(QStringLiteral("VideoSongCell"));
    collectionView->setDataSource(adapter.get());
    collectionView->setDelegate(adapter.get());
    collectionView->setContentInset(ui::EdgeInsets{0, 0, 16, 0});
}

void MusicVideoPlayerVC::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    if (coordinator) {
        // Each time the screen is about to show, the coordinator dismisses the music player.
        coordinator->dismissMusicPlayer();
    }
}

void MusicVideoPlayerVC::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    // The selection is made after the screen appears and without animation, so the playing row
    // lands in the vertical centre once the list has its size.
    selectPlayingRow(false, ui::ScrollPosition::CenteredVertically);
}

void MusicVideoPlayerVC::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    topView->stopPlayback();
}

void MusicVideoPlayerVC::viewDidLayoutSubviews() {
    const QRectF bounds = view()->bounds();
    // The header height is read on every pass, so a relayout after a full-screen change resizes
    // the header and moves the list's top. The list fills what is left and never gets a negative
    // height.
    const double headerHeight = musicVideoTopHeaderHeight();
    navBar->setFrame(QRectF(0, 0, bounds.width(), BackSearchBar::kHeight));
    topView->setFrame(QRectF(0, BackSearchBar::kHeight, bounds.width(), headerHeight));
    const double listTop = BackSearchBar::kHeight + headerHeight;
    collectionView->setFrame(QRectF(0, listTop, bounds.width(), std::max(0.0, bounds.height() - listTop)));
}

void MusicVideoPlayerVC::relayout() {
    // Marks the view dirty and lays it out at once, so frames change within this call instead of
    // on the next pass.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void MusicVideoPlayerVC::onBackPressed() {
    if (coordinator) {
        coordinator->pop(true);
    }
}

void MusicVideoPlayerVC::onSearchPressed() {
    if (coordinator) {
        coordinator->gotoSearch();
    }
}

void MusicVideoPlayerVC::didSelectVideo(int at) {
    // Out-of-range rows are ignored and leave `index` and the header as they were.
    if (at < 0 || at >= videos.size()) {
        return;
    }
    index = at;
    topView->setVideo(videos.at(at));
}

void MusicVideoPlayerVC::openMoreMenu(const VideoDataModel& video) {
    // The sheet is filled with the video, marked as coming from a video list and shown at the
    // height MoreMenuVC computes for that video. Its choices come back through the
    // MoreMenuDelegate methods below.
    auto* sheet = new MoreMenuVC;
    sheet->contentData = video;
    sheet->menuFrom = MenuFromType::Video;
    sheet->delegate = this;
    ui::BottomSheetPresenter::current().display(
        sheet, bottomSheetAttributes(MoreMenuVC::menuHeight(video, MenuFromType::Video)));
}

void MusicVideoPlayerVC::onOfflineDownload(const AnyContent& content) {
    // Needs a signed-in user. The start toast shows as soon as the download is requested, before
    // the view model reports that it started.
    if (!checkSignedIn()) {
        return;
    }
    vm->startVideoDownload(content.toVideoDataModel());
    toast(localized(ToastMessageKey::downloadStart));
}

void MusicVideoPlayerVC::onRemoveDownload(const AnyContent& content) {
    if (!checkSignedIn()) {
        return;
    }
    vm->removeDownload(content.toVideoDataModel());
    toast(localized(ToastMessageKey::removeFromDownload));
    topView->updateDownloadState();
    collectionView->reloadData();
}

void MusicVideoPlayerVC::onAddFavourite(const AnyContent& content) {
    // The AnyContent menu callbacks convert to VideoDataModel and share the paths the header's own
    // callbacks use.
    addToFavourite(content.toVideoDataModel());
}

void MusicVideoPlayerVC::onRemoveFavourite(const AnyContent& content) {
    removeFromFavourite(content.toVideoDataModel());
}

void MusicVideoPlayerVC::onAddWatchLater(const AnyContent& content) {
    addToWatchLater(content.toVideoDataModel());
}

void MusicVideoPlayerVC::onRemoveWatchLater(const AnyContent& content) {
    removeFromWatchLater(content.toVideoDataModel());
}

void MusicVideoPlayerVC::addToFavourite(const VideoDataModel& video) {
    changeFavourite(video, true);
}

void MusicVideoPlayerVC::removeFromFavourite(const VideoDataModel& video) {
    changeFavourite(video, false);
}

void MusicVideoPlayerVC::addToWatchLater(const VideoDataModel& video) {
    changeWatchLater(video, true);
}

void MusicVideoPlayerVC::removeFromWatchLater(const VideoDataModel& video) {
    changeWatchLater(video, false);
}

void MusicVideoPlayerVC::shareVideo(const VideoDataModel& video) {
    vm->share(coordinator, video);
}

void MusicVideoPlayerVC::downloadVideo(const VideoDataModel& video) {
    vm->startVideoDownload(video);
}

void MusicVideoPlayerVC::downloadCancelled() {
    // A cancelled download redraws the playing row and selects it again with animation.
    reloadPlayingRow();
    selectPlayingRow(true, ui::ScrollPosition::CenteredHorizontally);
}

void MusicVideoPlayerVC::videoFinished(const VideoDataModel& video, double seconds) {
    vm->trackVideoHistory(seconds, video);
}

void MusicVideoPlayerVC::videoDownloadStarted() {
    // The header checks for the running download first; then the playing row is redrawn and
    // reselected without animation.
    topView->checkRunningDownload();
    reloadPlayingRow();
    selectPlayingRow(false, ui::ScrollPosition::CenteredVertically);
}

void MusicVideoPlayerVC::videoDownloadFinished() {
    topView->updateDownloadState();
    collectionView->reloadData();
}

void MusicVideoPlayerVC::videoDownloadRefused(const QString& message) {
    toast(message);
}

std::optional<int> MusicVideoPlayerVC::playingRow() const {
    // For example, an index of 3 with three videos gives nullopt. The int cast happens only after
    // the check.
    if (index < 0 || index >= videos.size()) {
        return std::nullopt;
    }
    return int(index);
}

void MusicVideoPlayerVC::selectPlayingRow(bool animated, ui::ScrollPosition position) {
    if (const std::optional<int> row = playingRow()) {
        collectionView->selectItem(ui::IndexPath{0, *row}, animated, position);
    }
}

void MusicVideoPlayerVC::reloadPlayingRow() {
    if (const std::optional<int> row = playingRow()) {
        collectionView->reloadItems({ui::IndexPath{0, *row}});
    }
}

void MusicVideoPlayerVC::changeFavourite(const VideoDataModel& video, bool favourite) {
    // Favourite changes need sign-in. The toast text is the title of the matching more-menu item.
    if (!checkSignedIn()) {
        return;
    }
    vm->setFavourite(video, favourite);
    toast(MoreMenuModel::of(favourite ? MenuItemType::addFavourite : MenuItemType::removeFavourite).title);
    topView->updateDownloadState();
}

void MusicVideoPlayerVC::changeWatchLater(const VideoDataModel& video, bool saved) {
    // Watch-later changes go ahead without a sign-in check and toast a localized confirmation.
    vm->setWatchLater(video, saved);
    toast(localized(saved ? ToastMessageKey::videAddedToWatchLater
                          : ToastMessageKey::videoRemoveFromWatchLater));
    topView->updateDownloadState();
}

bool MusicVideoPlayerVC::checkSignedIn() {
    if (MusicVideoPlayerVM::isSignedIn()) {
        return true;
    }
    toast(userNotLogInMessage());
    return false;
}

void MusicVideoPlayerVC::toast(const QString& text) {
    ui::ToastPresenter::current().show(*view(), text);
}

}  // namespace varnoli
