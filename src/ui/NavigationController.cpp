/*
 * Keeps a stack of child view controllers and shows the top one in a content view under a
 * NavigationBar, with the popup's height taken from the bottom. Push, the pops and
 * setViewControllers change stack_ first and emit stackChanged, then call transition. transition
 * places the incoming view, begins appearance callbacks if this controller has appeared, and
 * slides both views through Animator, with zero duration when not animated. The completion hides
 * the outgoing view, ends the callbacks and deletes discarded controllers that are no longer in
 * the stack. navigationBar() and popup() load the view first because bar_ and popup_ exist only
 * after loadView.
 */
#include "ui/NavigationController.h"

#include "ui/Animator.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/PopupPresentation.h"

#include <QPointer>

namespace varnoli::ui {

namespace {
constexpr Animator::Duration kPush{300};
// The screen underneath moves a third of the way while the top one slides.
constexpr double kParallax = 1.0 / 3.0;
}  // namespace

NavigationController::NavigationController(ViewController* root, QObject* parent) : ViewController(parent) {
    // A null root leaves the stack empty.
    if (root != nullptr) {
        setViewControllers({root}, false);
    }
}

NavigationController::~NavigationController() {
    // Let the popup's content go before this controller's view takes it down.
    delete popup_;
}

void NavigationController::loadView() {
    auto* root = new View;
    root->setBackgroundColor(Qt::white);
    setView(root);
    content_ = new View;
    root->addSubview(content_);
    bar_ = new NavigationBar;
    bar_->setBackAction([this] { popViewController(true); });
    root->addSubview(bar_);
    popup_ = new PopupPresentation(this);
    // Only the top screen's view is added here; the others are added by transition when they come
    // up.
    if (ViewController* top = topViewController()) {
        content_->addSubview(top->view());
    }
}

NavigationBar* NavigationController::navigationBar() {
    // Loads the view, so bar_ is set before it is returned.
    view();
    return bar_;
}

PopupPresentation& NavigationController::popup() {
    view();
    return *popup_;
}

QList<ViewController*> NavigationController::viewControllers() const {
    QList<ViewController*> list;
    for (const auto& controller : stack_) {
        if (controller != nullptr) {
            list << controller;
        }
    }
    return list;
}

ViewController* NavigationController::topViewController() const {
    const QList<ViewController*> list = viewControllers();
    return list.isEmpty() ? nullptr : list.last();
}

// Only the top screen gets the appearance callbacks forwarded.
QList<ViewController*> NavigationController::childrenForAppearance() const {
    ViewController* top = topViewController();
    return top != nullptr ? QList<ViewController*>{top} : QList<ViewController*>{};
}

// The animated flag is ignored; the change takes effect at the next layout.
void NavigationController::setNavigationBarHidden(bool hidden, bool) {
    barHidden_ = hidden;
    view()->setNeedsLayout();
}

void NavigationController::refreshBar() {
    if (bar_ == nullptr) {
        return;
    }
    ViewController* top = topViewController();
    bar_->titleLabel()->setText(top != nullptr ? top->title() : QString());
    // The back button is hidden while stack_ has fewer than two entries.
    bar_->backButton()->setHidden(stack_.size() < 2);
    bar_->setHidden(barHidden_);
}

void NavigationController::viewDidLayoutSubviews() {
    const QRectF area = view()->bounds();
    // The bar keeps its full frame even when hidden, and the content then starts at 0. A 600-tall
    // view with the bar shown and a 100-tall popup gives content from 44 that is 456 tall.
    const double barHeight = barHidden_ ? 0 : NavigationBar::kHeight;
    const double popupHeight = popup_->occupiedHeight();
    bar_->setFrame(QRectF(0, 0, area.width(), NavigationBar::kHeight));
    content_->setFrame(
        QRectF(0, barHeight, area.width(), std::max(0.0, area.height() - barHeight - popupHeight)));
    for (ViewController* controller : viewControllers()) {
        if (controller->isViewLoaded()) {
            // Every loaded child view is sized to the content, not just the top one.
            controller->view()->setFrame(content_->bounds());
        }
    }
    refreshBar();
    popup_->layout(area.height(), area);
}

void NavigationController::pushViewController(ViewController* controller, bool animated) {
    // A null controller, or one already in the stack, is ignored; a push onto an empty stack never
    // animates.
    if (controller == nullptr || stack_.contains(controller)) {
        return;
    }
    ViewController* from = topViewController();
    addChild(controller);
    stack_ << controller;
    emit stackChanged();
    transition(from, controller, true, animated && from != nullptr, {});
}

ViewController* NavigationController::popViewController(bool animated) {
    // The root is never popped: fewer than two screens returns null.
    if (viewControllers().size() < 2) {
        return nullptr;
    }
    ViewController* from = topViewController();
    stack_.removeLast();
    emit stackChanged();
    // The popped controller is passed as discarded, so it is deleted after the slide unless it is
    // back in the stack by then.
    transition(from, topViewController(), false, animated, {from});
    return from;
}

QList<ViewController*> NavigationController::popToRootViewController(bool animated) {
    const QList<ViewController*> list = viewControllers();
    return list.isEmpty() ? QList<ViewController*>{} : popToViewController(list.first(), animated);
}

QList<ViewController*> NavigationController::popToViewController(ViewController* controller, bool animated) {
    const QList<ViewController*> list = viewControllers();
    const qsizetype index = list.indexOf(controller);
    // A controller not in the stack, or already on top, pops nothing.
    if (index < 0 || index == list.size() - 1) {
        return {};
    }
    const QList<ViewController*> popped = list.mid(index + 1);
    ViewController* from = list.last();
    stack_.resize(index + 1);
    emit stackChanged();
    transition(from, controller, false, animated, popped);
    return popped;
}

void NavigationController::setViewControllers(const QList<ViewController*>& controllers, bool animated) {
    ViewController* from = topViewController();
    QList<ViewController*> discarded;
    // Discarded are the old screens absent from the new list.
    for (ViewController* old : viewControllers()) {
        if (!controllers.contains(old)) {
            discarded << old;
        }
    }
    stack_.clear();
    for (ViewController* controller : controllers) {
        addChild(controller);
        stack_ << controller;
    }
    emit stackChanged();
    ViewController* to = topViewController();
    // With the same top there is nothing to slide, so discarded controllers are released at once.
    if (from == to) {
        for (ViewController* old : discarded) {
            old->removeFromParent();
            old->deleteLater();
        }
        return;
    }
    transition(from, to, true, animated && from != nullptr, discarded);
}

void NavigationController::transition(ViewController* from, ViewController* to, bool forward, bool animated,
                                      QList<ViewController*> discarded) {
    if (!isViewLoaded()) {
        // Nothing is on screen yet; the top screen's view is put in place when the view loads.
        for (ViewController* old : discarded) {
            old->removeFromParent();
            old->deleteLater();
        }
        return;
    }
    // Appearance callbacks run only while this controller itself has appeared.
    const bool onScreen = isAppeared();
    const QRectF area = content_->bounds();
    if (to != nullptr) {
        View* incoming = to->view();
        content_->addSubview(incoming);
        // On a pop the incoming view goes under the outgoing one, so the outgoing view slides off
        // on top.
        if (!forward && from != nullptr && from->isViewLoaded()) {
            incoming->stackUnder(from->view());
        }
        incoming->setHidden(false);
        // Animated push starts off the right edge; animated pop starts a third to the left (-100
        // on a 300-wide area); without animation the view starts in place.
        incoming->setFrame(forward && animated
                               ? area.translated(area.width(), 0)
                               : area.translated(animated ? -area.width() * kParallax : 0, 0));
    }
    if (onScreen) {
        if (from != nullptr) {
            from->beginAppearanceTransition(false, animated);
        }
        if (to != nullptr) {
            to->beginAppearanceTransition(true, animated);
        }
    }
    refreshBar();
    QPointer<NavigationController> self(this);
    // Guards let the closures run safely after any of these objects is deleted.
    QPointer<ViewController> fromGuard(from), toGuard(to);
    Animator::current().animate(
        animated ? kPush : Animator::Duration::zero(),
        [fromGuard, toGuard, area, forward] {
            if (toGuard != nullptr) {
                toGuard->view()->setFrame(area);
            }
            if (fromGuard != nullptr && fromGuard->isViewLoaded()) {
                // On a push the old screen drifts a third to the left; on a pop it slides fully
                // off to the right.
                fromGuard->view()->setFrame(forward ? area.translated(-area.width() * kParallax, 0)
                                                    : area.translated(area.width(), 0));
            }
        },
        [self, fromGuard, toGuard, onScreen,
         discarded = QList<QPointer<ViewController>>(discarded.begin(), discarded.end())](bool) {
            // The outgoing view stays visible only if its controller is on top again by the time
            // the slide ends.
            if (fromGuard != nullptr && (self == nullptr || self->topViewController() != fromGuard)) {
                fromGuard->view()->setHidden(true);
            }
            if (onScreen) {
                if (fromGuard != nullptr) {
                    fromGuard->endAppearanceTransition();
                }
                if (toGuard != nullptr) {
                    toGuard->endAppearanceTransition();
                }
            }
            for (const auto& old : discarded) {
                // A discarded controller is deleted only if it has not been put back in the stack
                // meanwhile.
                if (old != nullptr && (self == nullptr || !self->viewControllers().contains(old))) {
                    old->removeFromParent();
                    old->deleteLater();
                }
            }
            if (self != nullptr) {
                // Relayout sets final frames and refreshes the bar.
                self->view()->setNeedsLayout();
            }
        });
}

}  // namespace varnoli::ui
