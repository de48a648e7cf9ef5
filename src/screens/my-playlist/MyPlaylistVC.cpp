/*
 * Runs the user's playlists screen. loadView builds the bar, the grid and a hidden empty box by
 * hand, and viewDidLoad wires the view model and the adapter, whose tile taps come back to
 * openPlaylist. Every viewWillAppear asks the view model again, and userPlaylistsLoaded fills the
 * adapter and shows either the grid or the empty box. The add button and the empty box's button
 * both open the create playlist screen through the coordinator.
 */
#include "screens/my-playlist/MyPlaylistVC.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/BackSearchBar.h"
#include "common/TextKeys.h"
#include "coordinator/MainCoordinator.h"
#include "screens/my-playlist/cells/MyPlaylistCell.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/Toast.h"

namespace varnoli {

namespace {

constexpr double kEmptyWidth = 260;
constexpr double kEmptyHeight = 120;
constexpr double kButtonHeight = 48;

}  // namespace

std::unique_ptr<ui::ViewController> MyPlaylistVC::make(MyPlaylistVCValues,
                                                       std::shared_ptr<MainCoordinator> coordinator) {
    // The route values are not used; the screen needs only the coordinator.
    auto screen = std::make_unique<MyPlaylistVC>();
    screen->coordinator = std::move(coordinator);
    return screen;
}

void MyPlaylistVC::loadView() {
    auto* root = new ui::View;
    navBar = new BackSearchBar;
    backButton = navBar->backButton;
    titleLabel = navBar->titleLabel;
    // The bar's search button serves as the add button.
    addButton = navBar->searchButton;
    addButton->setImage(AppImage(AppImage::add).image());
    backButton->onTap([this] { onBackPressed(); });
    addButton->onTap([this] { onCreatePlaylistPressed(); });
    root->addSubview(navBar);

    collectionView = new ui::CollectionView;
    root->addSubview(collectionView);

    emptyView = new ui::View;
    emptyPlaylistLabel = new ui::Label;
    emptyPlaylistLabel->setFont(ui::Font::system(16));
    emptyPlaylistLabel->setTextColor(AppColor::textSecondary());
    emptyPlaylistLabel->setTextAlignment(ui::TextAlignment::Center);
    emptyPlaylistLabel->setText(localized(MyPlaylistKey::noPlaylistYet));
    createPlaylistButton = new ui::Button;
    createPlaylistButton->setTitle(localized(PlaylistSheetKey::CreateNewPlaylist));
    createPlaylistButton->setTitleFont(ui::Font::system(16, ui::Font::Weight::Semibold));
    createPlaylistButton->setBackgroundColor(AppColor::accent());
    createPlaylistButton->setCornarRadius(kButtonHeight / 2);
    createPlaylistButton->onTap([this] { onCreatePlaylistPressed(); });
    emptyView->addSubview(emptyPlaylistLabel);
    emptyView->addSubview(createPlaylistButton);
    // Stays hidden until a load answers with no playlists.
    emptyView->setHidden(true);
    root->addSubview(emptyView);
    setView(root);
}

void MyPlaylistVC::viewDidLoad() {
    view()->setBackgroundColor(AppColor::background());
    titleLabel->setText(localized(ScreenTitleKey::myPlaylist));
    vm = std::make_unique<MyPlaylistVM>(this);
    adaptar = std::make_unique<MyPlaylistAdapter>();
    // The adapter reports the tapped path and playlist; the path finds the tile whose colours the
    // page reuses.
    adaptar->didSelectItemAt = [this](const ui::IndexPath& path, const UserPlaylistModel& playlist) {
        openPlaylist(path, playlist);
    };
    // Cells are registered before the grid gets its data source.
    MyPlaylistAdapter::registerViews(*collectionView);
    collectionView->setDataSource(adaptar.get());
    collectionView->setDelegate(adaptar.get());
    collectionView->setContentInset(ui::EdgeInsets::all(16));
}

void MyPlaylistVC::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    // Reloads on each appearance, including returns from a pushed page.
    vm->fetchUserPlaylists();
}

void MyPlaylistVC::viewDidLayoutSubviews() {
    const QRectF bounds = view()->bounds();
    navBar->setFrame(QRectF(0, 0, bounds.width(), BackSearchBar::kHeight));
    const QRectF content = bounds.adjusted(0, BackSearchBar::kHeight, 0, 0);
    collectionView->setFrame(content);
    // A 260 by 120 box centred in the area below the bar: the label fills its top 40 points and
    // the button its bottom 48.
    emptyView->setFrame(QRectF(content.center().x() - kEmptyWidth / 2,
                               content.center().y() - kEmptyHeight / 2, kEmptyWidth, kEmptyHeight));
    emptyPlaylistLabel->setFrame(QRectF(0, 0, kEmptyWidth, 40));
    createPlaylistButton->setFrame(QRectF(0, kEmptyHeight - kButtonHeight, kEmptyWidth, kButtonHeight));
}

void MyPlaylistVC::userPlaylistsLoaded(const QList<UserPlaylistModel>& playlists) {
    // Exactly one of the grid and the empty box shows.
    collectionView->setHidden(playlists.isEmpty());
    emptyView->setHidden(!playlists.isEmpty());
    adaptar->dataSource = playlists;
    collectionView->reloadData();
}

void MyPlaylistVC::onFailed(const QString& error) {
    ui::ToastPresenter::current().show(*view(), error);
}

// The page shows the colours of the very tile that was tapped.
void MyPlaylistVC::openPlaylist(const ui::IndexPath& path, const UserPlaylistModel& playlist) {
    auto* tile = qobject_cast<MyPlaylistCell*>(collectionView->cellForItem(path));
    // If there is no cell for the path, or no coordinator, the tap is dropped.
    if (tile == nullptr || !coordinator) {
        return;
    }
    coordinator->gotoMyPlaylistDetails(playlist, tile->gradientCopy());
}

void MyPlaylistVC::onBackPressed() {
    if (coordinator) {
        coordinator->pop(true);
    }
}

void MyPlaylistVC::onCreatePlaylistPressed() {
    if (coordinator) {
        coordinator->gotoCreatePlaylist();
    }
}

}  // namespace varnoli
