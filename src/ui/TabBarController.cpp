/*
 * Hosts child controllers as tabs: a content view shows the selected child's view, a TabBar at the
 * bottom switches among them, and a popup presentation sits above the bar. viewControllers() skips
 * null entries in tabs_, and selected_ indexes that filtered list. Changing the tab or the whole
 * list while on screen drives appearance transitions by hand. Layout happens in
 * viewDidLayoutSubviews, which hides the bar when the selected screen or a pushed screen of its
 * stack asks for it, and gives the height that is left, less the popup's, to the content.
 */
#include "ui/TabBarController.h"

#include "ui/NavigationController.h"
#include "ui/PopupPresentation.h"
#include "ui/TabBar.h"

namespace varnoli::ui {

TabBarController::TabBarController(QObject* parent) : ViewController(parent) {}

TabBarController::~TabBarController() {
    // Let the popup's content go before this controller's view takes it down.
    delete popup_;
}

void TabBarController::loadView() {
    auto* root = new View;
    root->setBackgroundColor(Qt::white);
    setView(root);
    content_ = new View;
    root->addSubview(content_);
    tabBar_ = new TabBar;
    // Taps come back through setSelectedIndex, which ignores the current tab and indexes out of
    // range.
    tabBar_->setSelectAction([this](int index) { setSelectedIndex(index); });
    root->addSubview(tabBar_);
    popup_ = new PopupPresentation(this);
    QList<TabBarItem> items;
    for (ViewController* tab : viewControllers()) {
        items << tab->tabBarItem();
    }
    tabBar_->setItems(items);
    tabBar_->setSelectedIndex(selected_);
    show(selectedViewController());
}

TabBar* TabBarController::tabBar() {
    // view() loads the view first, so tabBar_ exists before it is returned.
    view();
    return tabBar_;
}

PopupPresentation& TabBarController::popup() {
    view();
    return *popup_;
}

QList<ViewController*> TabBarController::viewControllers() const {
    QList<ViewController*> list;
    for (const auto& tab : tabs_) {
        if (tab != nullptr) {
            list << tab;
        }
    }
    return list;
}

ViewController* TabBarController::selectedViewController() const {
    const QList<ViewController*> list = viewControllers();
    return selected_ >= 0 && selected_ < list.size() ? list[selected_] : nullptr;
}

QList<ViewController*> TabBarController::childrenForAppearance() const {
    ViewController* selected = selectedViewController();
    return selected != nullptr ? QList<ViewController*>{selected} : QList<ViewController*>{};
}

void TabBarController::setViewControllers(const QList<ViewController*>& controllers) {
    ViewController* previous = selectedViewController();
    const bool onScreen = isAppeared();
    // A selected tab that is being dropped is told it disappeared, without animation, before it is
    // detached.
    if (onScreen && previous != nullptr && !controllers.contains(previous)) {
        previous->beginAppearanceTransition(false, false);
        previous->endAppearanceTransition();
    }
    for (ViewController* old : viewControllers()) {
        if (!controllers.contains(old)) {
            old->removeFromParent();
            // Controllers missing from the new list are detached and deleted later, so callers
            // must not keep using them.
            old->deleteLater();
        }
    }
    tabs_.clear();
    for (ViewController* controller : controllers) {
        addChild(controller);
        tabs_ << controller;
        if (auto* stack = qobject_cast<NavigationController*>(controller)) {
            // UniqueConnection stops a controller kept across calls from being connected twice.
            connect(stack, &NavigationController::stackChanged, this, &TabBarController::stackChanged,
                    Qt::UniqueConnection);
        }
    }
    // The previous selection is found again by identity: if it moved from index 0 to 2, index 2 is
    // selected; if it is gone, indexOf's -1 becomes 0.
    selected_ = controllers.isEmpty() ? -1 : std::max(0, int(controllers.indexOf(previous)));
    // Before the view loads, only the list and the index change; loadView builds the bar from them
    // later.
    if (!isViewLoaded()) {
        return;
    }
    QList<TabBarItem> items;
    for (ViewController* tab : controllers) {
        items << tab->tabBarItem();
    }
    tabBar_->setItems(items);
    tabBar_->setSelectedIndex(selected_);
    ViewController* now = selectedViewController();
    show(now);
    if (onScreen && now != nullptr && now != previous) {
        now->beginAppearanceTransition(true, false);
        now->endAppearanceTransition();
    }
}

void TabBarController::setSelectedIndex(int index) {
    const QList<ViewController*> list = viewControllers();
    if (index < 0 || index >= list.size() || index == selected_) {
        return;
    }
    ViewController* from = selectedViewController();
    ViewController* to = list[index];
    // Recorded even before the view loads, so loadView opens on this tab.
    selected_ = index;
    if (!isViewLoaded()) {
        return;
    }
    const bool onScreen = isAppeared();
    if (onScreen && from != nullptr) {
        from->beginAppearanceTransition(false, false);
    }
    if (onScreen) {
        to->beginAppearanceTransition(true, false);
    }
    // Both transitions begin before the views swap and both end after, so each child's transition
    // spans the change.
    show(to);
    if (from != nullptr && from->isViewLoaded()) {
        // The old view stays in content_, hidden, so switching back only shows it again.
        from->view()->setHidden(true);
    }
    tabBar_->setSelectedIndex(index);
    if (onScreen && from != nullptr) {
        from->endAppearanceTransition();
    }
    if (onScreen) {
        to->endAppearanceTransition();
    }
}

void TabBarController::show(ViewController* controller) {
    if (controller == nullptr) {
        return;
    }
    View* shown = controller->view();
    content_->addSubview(shown);
    shown->setHidden(false);
    // Uses content_'s current bounds; the layout requested next corrects the frame if the bar's
    // visibility changed.
    shown->setFrame(content_->bounds());
    view()->setNeedsLayout();
}

void TabBarController::stackChanged() {
    // A screen pushed or popped may hide or show the tab bar.
    if (isViewLoaded()) {
        view()->setNeedsLayout();
    }
}

bool TabBarController::isTabBarHidden() const {
    ViewController* selected = selectedViewController();
    if (selected == nullptr) {
        return false;
    }
    if (selected->hidesBottomBarWhenPushed()) {
        return true;
    }
    // A stack hides the bar while it holds a screen pushed with the flag.
    if (auto* stack = qobject_cast<NavigationController*>(selected)) {
        const QList<ViewController*> screens = stack->viewControllers();
        // The stack's first screen is its root and is skipped; the min keeps begin() + 1 inside an
        // empty list.
        return std::ranges::any_of(screens.begin() + std::min<qsizetype>(1, screens.size()), screens.end(),
                                   [](ViewController* screen) { return screen->hidesBottomBarWhenPushed(); });
    }
    return false;
}

void TabBarController::viewDidLayoutSubviews() {
    const QRectF area = view()->bounds();
    const bool hidden = isTabBarHidden();
    // A hidden bar sits just below the bottom edge; e.g. a height of 800 puts a shown bar's top at
    // 751.
    const double barTop = hidden ? area.height() : area.height() - TabBar::kHeight;
    tabBar_->setHidden(hidden);
    tabBar_->setFrame(QRectF(0, barTop, area.width(), TabBar::kHeight));
    // Content also gives up the popup's occupied height, clamped at zero.
    content_->setFrame(QRectF(0, 0, area.width(), std::max(0.0, barTop - popup_->occupiedHeight())));
    for (ViewController* tab : viewControllers()) {
        if (tab->isViewLoaded()) {
            // Every loaded tab view, hidden ones too, is resized, so switching tabs needs no
            // layout first.
            tab->view()->setFrame(content_->bounds());
        }
    }
    popup_->layout(barTop, area);
}

}  // namespace varnoli::ui
