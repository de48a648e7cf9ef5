/*
 * Builds the screen shared by the library lists. loadView creates the bar, the subclass's filter
 * bar and the list; viewDidLoad registers the row cells and creates the song actions; layout
 * stacks the three from top to bottom. Favourite changes made through the menu call reloadRows,
 * and a tapped row plays through playAmongRows or else opens the subclass's page.
 */
#include "common/library-list/LibraryListVC.h"

#include "common/AppColor.h"
#include "common/BackSearchBar.h"
#include "common/detail-page/DetailSongActions.h"
#include "common/library-list/LibraryRows.h"
#include "coordinator/MainCoordinator.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"

#include <algorithm>

namespace varnoli {

namespace {

constexpr double kListInset = 16;
constexpr double kRowSpacing = 12;

// The album pages' song actions, and a fresh read of the list after a
// favourite changes too, since the list may show favourites.
class LibraryActions : public DetailSongActions {
public:
    LibraryActions(MenuFromType from, ui::ViewController* page, std::shared_ptr<MainCoordinator> coordinator,
                   const std::function<void()>& reload)
        : DetailSongActions(from, page, std::move(coordinator), reload), reload_(reload) {}

    void onAddFavourite(const AnyContent& content) override {
        // The list is read again only after the base handling of the change has run.
        DetailSongActions::onAddFavourite(content);
        reload_();
    }
    void onRemoveFavourite(const AnyContent& content) override {
        DetailSongActions::onRemoveFavourite(content);
        reload_();
    }

private:
    std::function<void()> reload_;
};

}  // namespace

LibraryListVC::LibraryListVC(MenuFromType menuFrom, std::shared_ptr<MainCoordinator> opener)
    : coordinator(std::move(opener)), menuFrom_(menuFrom) {}

LibraryListVC::~LibraryListVC() = default;

void LibraryListVC::loadView() {
    auto* root = new ui::View;
    navBar = new BackSearchBar;
    navBar->backButton->onTap([this] { onBackPressed(); });
    navBar->searchButton->onTap([this] { onSearchPressed(); });
    root->addSubview(navBar);
    filterBar_ = makeFilterBar();
    root->addSubview(filterBar_);
    collectionView = new ui::CollectionView;
    root->addSubview(collectionView);
    setView(root);
}

void LibraryListVC::viewDidLoad() {
    view()->setBackgroundColor(AppColor::background());
    // The page owns the actions through actions_, so the reload closure that captures this never
    // outlives the page.
    actions_ = std::make_unique<LibraryActions>(menuFrom_, this, coordinator, [this] { reloadRows(); });
    LibraryListAdapter::registerRows(*collectionView);
    collectionView->setMinimumLineSpacing(kRowSpacing);
    // Rows sit 12 points apart within a 16-point inset on every side.
    collectionView->setContentInset(ui::EdgeInsets::all(kListInset));
}

void LibraryListVC::viewDidLayoutSubviews() {
    const QRectF bounds = view()->bounds();
    navBar->setFrame(QRectF(0, 0, bounds.width(), BackSearchBar::kHeight));
    filterBar_->setFrame(QRectF(0, BackSearchBar::kHeight, bounds.width(), kFilterBarHeight));
    // The list takes what is left below both bars, clamped to zero height when the view is shorter
    // than the two together.
    const double listTop = BackSearchBar::kHeight + kFilterBarHeight;
    collectionView->setFrame(QRectF(0, listTop, bounds.width(), std::max(0.0, bounds.height() - listTop)));
}

void LibraryListVC::onBackPressed() {
    // Without a coordinator the buttons and the taps do nothing.
    if (coordinator) {
        coordinator->pop(true);
    }
}

void LibraryListVC::onSearchPressed() {
    if (coordinator) {
        coordinator->gotoSearch();
    }
}

void LibraryListVC::openMoreMenu(const SongDataModel& item) {
    actions_->showMoreMenu(item);
}

void LibraryListVC::openItem(const QList<SongDataModel>& rows, const SongDataModel& item) {
    // openPage runs only when playAmongRows returns false; with no coordinator neither of them
    // runs.
    if (coordinator && !playAmongRows(*coordinator, rows, item)) {
        openPage(item);
    }
}

}  // namespace varnoli
