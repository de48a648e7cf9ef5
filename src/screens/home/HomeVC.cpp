/*
 * Drives the home screen. loadView builds a HomeView and keeps raw pointers to its parts.
 * viewDidLoad wires the refresh control, creates the view model and the adapter with this
 * controller as both presenter and delegate, and asks for the first page and the caller-tune
 * links. Replies then come back through onSuccess, onFailed and onPivorellLinks, and the adapter
 * asks for more pages through loadMore.
 */
#include "screens/home/HomeVC.h"

#include "common/AppColor.h"
#include "common/TextKeys.h"
#include "coordinator/MainCoordinator.h"
#include "core/Log.h"
#include "models/feature/HomeResponse.h"
#include "screens/home/HomeAdapter.h"
#include "screens/home/HomeVM.h"
#include "screens/home/HomeView.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/RefreshControl.h"
#include "ui/StackView.h"

namespace varnoli {

HomeVC::HomeVC(std::shared_ptr<MainCoordinator> owner) : coordinator(std::move(owner)) {
    // The window title is the class name; viewDidLoad later puts the localized screen title on
    // titleLabel.
    setTitle(className());
    setHidesBottomBarWhenPushed(true);
}

HomeVC::~HomeVC() = default;

void HomeVC::loadView() {
    auto* root = new HomeView;
    navBar = root->navBar;
    searchButton = root->searchButton;
    titleLabel = root->titleLabel;
    backButton = root->backButton;
    collectionView = root->collectionView;
    // Both taps capture this, so they assume the controller outlives its buttons.
    searchButton->onTap([this] { onSearchButtonPressedd(); });
    backButton->onTap([this] { onBackPressed(); });
    setView(root);
}

void HomeVC::viewDidLoad() {
    navBar->setBackgroundColor(Qt::red);
    navBar->setHidden(false);

    refreshControl = new ui::RefreshControl;
    refreshControl->addAction(ui::Control::Event::ValueChanged, [this] { onRefresh(); });
    refreshControl->setTintColor(AppColor::accent());
    collectionView->setRefreshControl(refreshControl);

    view()->setBackgroundColor(AppColor::background());
    titleLabel->setText(localized(ScreenTitleKey::home));

    // The view model and adapter must exist before the collection view is given the adapter, and
    // before start, since replies land in adapter.
    vm = std::make_unique<HomeVM>(this);
    adapter = std::make_unique<HomeAdapter>(this);

    // Rows are registered before the data source is set, so the first reload can dequeue every row
    // kind.
    HomeAdapter::registerRows(*collectionView);
    collectionView->setDataSource(adapter.get());
    collectionView->setDelegate(adapter.get());
    collectionView->setBackgroundColor(Qt::transparent);
    collectionView->setContentInset(ui::EdgeInsets::all(16));

    // The feed and the caller-tune links are asked for side by side; their replies arrive
    // separately, in either order.
    vm->start();
    vm->fetchPivorell();
}

void HomeVC::onSearchButtonPressedd() {
    if (coordinator) {
        coordinator->gotoSearch();
    }
}

void HomeVC::onBackPressed() {
    if (coordinator) {
        coordinator->pop(true);
    }
}

void HomeVC::onRefresh() {
    if (!refreshControl->isRefreshing()) {
        return;
    }
    // The list empties at once, before page 1 comes back, so the sections of the old run are never
    // mixed with the new one.
    adapter->dataSource.clear();
    collectionView->reloadData();
    vm->refresh();
}

void HomeVC::onSuccess(const std::any& data) {
    // The spinner stops on any reply, even one that is not a HomeResponse; such a reply adds
    // nothing.
    refreshControl->endRefreshing();
    if (const auto* page = std::any_cast<HomeResponse>(&data)) {
        adapter->addPatches(page->data);
        collectionView->reloadData();
    }
}

void HomeVC::onFailed(const QString& error) {
    refreshControl->endRefreshing();
    // The sections already shown stay; paging has stopped in the view model until the next
    // refresh.
    log(LogLevel::alert, error);
}

void HomeVC::onPivorellLinks(const DataClass& links) {
    adapter->pivorell = links;
}

void HomeVC::loadMore() {
    vm->loadMore();
}

}  // namespace varnoli
