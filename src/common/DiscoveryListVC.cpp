/*
 * Builds the screen shared by discovery lists. loadView puts a back-and-search title bar over the
 * list that makeList returns. viewDidLayoutSubviews pins the bar to the top at
 * BackSearchBar::kHeight and passes the area below it to layoutContent. Back and search go through
 * the coordinator that liveCoordinator returns, and they do nothing once no coordinator is
 * returned. Failures show as a toast over the view.
 */
#include "common/DiscoveryListVC.h"

#include "common/AppColor.h"
#include "common/BackSearchBar.h"
#include "coordinator/MainCoordinator.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/Toast.h"

namespace varnoli {

DiscoveryListVC::DiscoveryListVC(Back back) : back_(back) {}

void DiscoveryListVC::loadView() {
    auto* root = new ui::View;
    root->setBackgroundColor(AppColor::background());

    auto* bar = new BackSearchBar;
    navBar = bar;
    backButton = bar->backButton;
    titleLabel = bar->titleLabel;
    searchButton = bar->searchButton;
    backButton->onTap([this] { onBackPressed(); });
    searchButton->onTap([this] { onSearchPressed(); });
    root->addSubview(bar);

    collectionView = makeList();
    root->addSubview(collectionView);
    setView(root);
}

void DiscoveryListVC::viewDidLayoutSubviews() {
    const QRectF bounds = view()->bounds();
    navBar->setFrame(QRectF(0, 0, bounds.width(), BackSearchBar::kHeight));
    // The content area starts below the bar: for bounds (0, 0, W, H) it is (0, kHeight, W, H -
    // kHeight).
    layoutContent(bounds.adjusted(0, BackSearchBar::kHeight, 0, 0));
}

ui::CollectionView* DiscoveryListVC::makeList() const {
    return new ui::CollectionView;
}

void DiscoveryListVC::layoutContent(const QRectF& area) {
    collectionView->setFrame(area);
}

void DiscoveryListVC::onBackPressed() {
    // With pop the button always pops, with popOrDismiss it pops only inside a navigation stack,
    // and with dismiss it always dismisses.
    const bool pops =
        back_ == Back::pop || (back_ == Back::popOrDismiss && navigationController() != nullptr);
    if (!pops) {
        dismiss(true);
        return;
    }
    // A pop with no live coordinator does nothing and does not fall back to dismissing.
    if (const std::shared_ptr<MainCoordinator> coordinator = liveCoordinator()) {
        coordinator->pop(true);
    }
}

void DiscoveryListVC::onSearchPressed() {
    if (const std::shared_ptr<MainCoordinator> coordinator = liveCoordinator()) {
        coordinator->gotoSearch();
    }
}

void DiscoveryListVC::onFailed(const QString& error) {
    ui::ToastPresenter::current().show(*view(), error);
}

}  // namespace varnoli
