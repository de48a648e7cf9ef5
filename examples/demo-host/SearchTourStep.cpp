/*
 * Drives the search page the way a user would and reads back what it shows. open records the
 * navigation controller, and every later call finds the page as the SearchVC on top of it. search
 * and tapFirstHit need that page present, and the checks are polled until the adapter's data has
 * arrived.
 */
#include "SearchTourStep.h"

#include "common/section-rows/HomeRowCell.h"
#include "coordinator/MainCoordinator.h"
#include "screens/search/SearchVC.h"
#include "ui/ActivityIndicator.h"
#include "ui/CollectionView.h"
#include "ui/NavigationController.h"

#include <QApplication>
#include <QMouseEvent>

using namespace varnoli;

// The page keeps the coordinator that opened it alive.
void SearchTourStep::open(ui::NavigationController* navigation, ui::TabBarController* tabs) {
    navigation_ = navigation;
    std::make_shared<MainCoordinator>(navigation, tabs)->gotoSearch();
}

SearchVC* SearchTourStep::page() const {
    return navigation_ != nullptr ? dynamic_cast<SearchVC*>(navigation_->topViewController()) : nullptr;
}

bool SearchTourStep::showsTrending() const {
    const SearchVC* search = page();
    return search != nullptr && !search->adapter->weeklyTrending.isEmpty() &&
           !search->adapter->trendingVideo.isEmpty();
}

void SearchTourStep::search(const QString& keyword) {
    ui::TextField& field = *page()->searchTextEditView;
    field.becomeFirstResponder();
    field.setText(keyword);
    page()->textFieldShouldReturn(field);
}

// The loader must have stopped as well. With kinds 3, two result sections fail even after the
// spinner stops.
bool SearchTourStep::showsResults(int kinds) const {
    const SearchVC* search = page();
    return search != nullptr && search->adapter->isSearch &&
           search->adapter->searchDataSource.size() >= kinds && !search->loader->isAnimating();
}

void SearchTourStep::tapFirstHit() {
    auto* row = qobject_cast<HomeRowCell*>(page()->collectionView->cellForItem({0, 0}));
    ui::CollectionViewCell* tile = row != nullptr ? row->collectionView->cellForItem({0, 0}) : nullptr;
    if (tile == nullptr) {
        return;
    }
    QWidget* target = row->collectionView->viewport();
    // The tile's centre is carried through global coordinates into the viewport's, since the
    // events go to the inner collection view's viewport.
    const QPointF at = target->mapFromGlobal(tile->mapToGlobal(QRectF(tile->rect()).center()));
    // A press holding the left button, then a release with no buttons held, each delivered at once
    // by sendEvent.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}
