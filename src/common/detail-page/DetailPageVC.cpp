/*
 * Builds the detail page the subclasses share. loadView creates the bar and the list, viewDidLoad
 * makes the song actions once the view exists, and viewWillAppear and viewWillDisappear register
 * and drop the one observer that moves the selection to the playing song. Routing goes through the
 * coordinator and does nothing without one. Subclasses supply the root, songs and section that the
 * player logic reads.
 */
#include "common/detail-page/DetailPageVC.h"

#include "common/AppColor.h"
#include "common/BackSearchBar.h"
#include "common/TextKeys.h"
#include "common/detail-page/DetailSongActions.h"
#include "common/detail-page/PlayingSongRow.h"
#include "coordinator/MainCoordinator.h"
#include "coordinator/MusicPlayerPresenting.h"
#include "core/Log.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/Toast.h"

#include <algorithm>

namespace varnoli {

DetailPageVC::DetailPageVC(MenuFromType menuFrom, std::shared_ptr<MainCoordinator> opener)
    : coordinator(std::move(opener)), menuFrom_(menuFrom) {}

DetailPageVC::~DetailPageVC() = default;

void DetailPageVC::loadView() {
    auto* root = new ui::View;
    navBar = new BackSearchBar;
    navBar->backButton->onTap([this] { onBackPressed(); });
    navBar->searchButton->onTap([this] { onBarButtonPressed(); });
    root->addSubview(navBar);
    collectionView = new ui::CollectionView;
    root->addSubview(collectionView);
    setView(root);
}

void DetailPageVC::viewDidLoad() {
    navBar->titleLabel->setText(localized(ToastMessageKey::back));
    view()->setBackgroundColor(AppColor::background());
    // Made here rather than in the constructor because makeSongActions is virtual, and a subclass
    // override only runs once construction is over. The reload lambda reads collectionView, which
    // loadView has already set.
    actions_ = makeSongActions([this] { collectionView->reloadData(); });
}

std::unique_ptr<DetailSongActions> DetailPageVC::makeSongActions(std::function<void()> reloadRows) {
    return std::make_unique<DetailSongActions>(menuFrom_, this, coordinator, std::move(reloadRows));
}

// Follows the player only while on top: a page covered by another is not
// the one the listener looks at.
void DetailPageVC::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    // A closing sheet runs this again while the page is on top: one observer.
    stopFollowingPlayer();
    // The token is kept so that stopFollowingPlayer removes exactly this observer. The handler
    // calls songs() and songSection() on each broadcast, so it follows the page's current list.
    playingSongObserver_ = platform::NotificationCenter::shared().addObserver(
        currentMusicIndexNotification(), this, [this](const platform::Notification& notification) {
            selectPlayingSong(notification, playerRoot(), songs().size(), *collectionView, songSection());
        });
}

void DetailPageVC::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    stopFollowingPlayer();
}

void DetailPageVC::stopFollowingPlayer() {
    if (playingSongObserver_) {
        platform::NotificationCenter::shared().removeObserver(*playingSongObserver_);
        playingSongObserver_.reset();
    }
}

void DetailPageVC::viewDidLayoutSubviews() {
    const QRectF bounds = view()->bounds();
    // The bar takes a fixed-height strip at the top and the list gets the rest. When the view is
    // shorter than the bar, the list's height becomes 0 rather than negative.
    navBar->setFrame(QRectF(0, 0, bounds.width(), BackSearchBar::kHeight));
    collectionView->setFrame(QRectF(0, BackSearchBar::kHeight, bounds.width(),
                                    std::max(0.0, bounds.height() - BackSearchBar::kHeight)));
}

void DetailPageVC::onBackPressed() {
    if (coordinator) {
        coordinator->pop(true);
    }
}

void DetailPageVC::onSearchPressed() {
    if (coordinator) {
        coordinator->gotoSearch();
    }
}

void DetailPageVC::openMoreMenu(const SongDataModel& song) {
    actions_->showMoreMenu(song);
}

void DetailPageVC::openCallerTune(const std::optional<SongDataModel>& song) {
    actions_->offerCallerTune(song);
}

void DetailPageVC::openAlbum(const AlbumDataModel& album) {
    if (coordinator) {
        coordinator->gotoAlbumDetails(album);
    }
}

void DetailPageVC::playFromStart() {
    MusicPlayerPresenting& player = MusicPlayerPresenting::shared();
    // The comparison is by root, so the same content started from another page also counts as this
    // page's and is only toggled.
    if (player.root == playerRoot()) {
        player.togglePlayPause();
    } else {
        playFrom(songs(), 0);
    }
}

void DetailPageVC::playFrom(const QList<SongDataModel>& list, int index) {
    if (coordinator) {
        // This is always a non-radio session rooted at this page, and that root is what
        // playFromStart compares against the next time.
        coordinator->openMusicPlayer(list, index, playerRoot(), /*isRadio=*/false);
    }
}

void DetailPageVC::showFailure(const QString& error) {
    log(LogLevel::alert, error);
    ui::ToastPresenter::current().show(*view(), error);
}

}  // namespace varnoli
