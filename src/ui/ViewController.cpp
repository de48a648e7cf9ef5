/*
 * Implements ViewController in four parts: a lazily loaded view, linked back to its controller and
 * watched through an event filter; a containment tree kept in parent_ and children_; an appearance
 * state machine of begin and end calls that recurse into childrenForAppearance; and modal
 * presentation. A root controller's appearance follows its view's Show and Hide events, which also
 * set the key root. Presenting adds the presented view to the root ancestor's view and slides it
 * with Animator. The completion handlers finish the appearance transitions and, on dismissal,
 * delete the dismissed controller. QPointer guards let controllers or views be deleted while an
 * animation is running.
 */
#include "ui/ViewController.h"

#include "ui/Animator.h"
#include "ui/NavigationController.h"
#include "ui/PopupItem.h"
#include "ui/TabBarController.h"

#include <QEvent>
#include <QPointer>

namespace varnoli::ui {

namespace {

// Length of animated present and dismiss slides; unanimated ones use zero.
constexpr Animator::Duration kPresentation{300};

// The key root lives in a function-local QPointer, so it reads null once that controller is
// deleted; it is still cleared explicitly on hide and on destruction.
QPointer<ViewController>& keyRootSlot() {
    static QPointer<ViewController> root;
    return root;
}

template <class Container>
Container* nearest(const ViewController* controller) {
    // The walk starts at the parent, so a controller is never its own nearest container.
    for (ViewController* parent = controller->parentViewController(); parent != nullptr;
         parent = parent->parentViewController()) {
        if (auto* container = qobject_cast<Container*>(parent)) {
            return container;
        }
    }
    return nullptr;
}

}  // namespace

ViewController::ViewController(QObject* parent) : QObject(parent) {}

ViewController::~ViewController() {
    if (keyRootSlot() == this) {
        keyRootSlot() = nullptr;
    }
    // The controller owns its view; since view_ is a QPointer, a view already deleted elsewhere
    // gives null here.
    delete view_.data();
}

View* ViewController::view() {
    if (view_ == nullptr) {
        // An override of loadView may set no view, in which case a plain View is used; viewDidLoad
        // then runs once for each view loaded this way.
        loadView();
        if (view_ == nullptr) {
            setView(new View);
        }
        viewDidLoad();
    }
    return view_;
}

void ViewController::loadView() {
    setView(new View);
}

void ViewController::setView(View* view) {
    // The old view loses its controller link and event filter but is not deleted.
    if (view_ != nullptr) {
        view_->removeEventFilter(this);
        view_->controller_ = nullptr;
    }
    view_ = view;
    if (view != nullptr) {
        view->controller_ = this;
        view->installEventFilter(this);
    }
}

void ViewController::setTitle(const QString& title) {
    title_ = title;
}

QList<ViewController*> ViewController::children() const {
    QList<ViewController*> list;
    // Entries whose controller has been deleted are skipped, since the QPointers in children_ go
    // null.
    for (const auto& child : children_) {
        if (child != nullptr) {
            list << child;
        }
    }
    return list;
}

NavigationController* ViewController::navigationController() const {
    return nearest<NavigationController>(this);
}

TabBarController* ViewController::tabBarController() const {
    return nearest<TabBarController>(this);
}

PopupItem* ViewController::popupItem() {
    if (popupItem_ == nullptr) {
        popupItem_ = new PopupItem(this);
    }
    return popupItem_;
}

ViewController* ViewController::keyRoot() {
    return keyRootSlot();
}

void ViewController::addChild(ViewController* child) {
    // Adding a child that is already this controller's child does nothing. A child of another
    // parent is moved: it leaves that parent's list, becomes a QObject child of this controller,
    // which then owns it, and is appended last.
    if (child == nullptr || child == this || child->parent_ == this) {
        return;
    }
    child->removeFromParent();
    child->setParent(this);
    child->parent_ = this;
    children_ << child;
}

void ViewController::removeFromParent() {
    if (parent_ != nullptr) {
        parent_->children_.removeAll(this);
        parent_ = nullptr;
    }
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    // A call toward a state already reached or under way is dropped, so will-appear cannot fire
    // twice. A begin in the opposite direction during a transition is accepted and reverses it.
    const bool already =
        appearing ? appearance_ == Appearance::Appearing || appearance_ == Appearance::Appeared
                  : appearance_ == Appearance::Disappearing || appearance_ == Appearance::Disappeared;
    if (already) {
        return;
    }
    if (appearing) {
        // Appearing loads the view first, so viewDidLoad always comes before viewWillAppear.
        view();
    }
    appearance_ = appearing ? Appearance::Appearing : Appearance::Disappearing;
    // Kept so the matching did-callback receives the same animated flag.
    transitionAnimated_ = animated;
    if (appearing) {
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
    for (ViewController* child : childrenForAppearance()) {
        child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition() {
    // Only a transition that was begun can end; a stray end returns before reaching the children.
    if (appearance_ == Appearance::Appearing) {
        appearance_ = Appearance::Appeared;
        viewDidAppear(transitionAnimated_);
    } else if (appearance_ == Appearance::Disappearing) {
        appearance_ = Appearance::Disappeared;
        viewDidDisappear(transitionAnimated_);
    } else {
        return;
    }
    for (ViewController* child : childrenForAppearance()) {
        child->endAppearanceTransition();
    }
}

bool ViewController::isWindowRoot() const {
    // A controller is a window root only if it has no container parent and was not hosted.
    return parent_ == nullptr && !hosted_;
}

void ViewController::viewWillBeDestroyed() {
    // The rest of the widget's teardown still sends it events (hide, deactivation)
    // while it is no View any more: let go of it now, and a window gone is no key root.
    setView(nullptr);
    if (keyRootSlot() == this) {
        keyRootSlot() = nullptr;
    }
}

bool ViewController::eventFilter(QObject* watched, QEvent* event) {
    // A root controller follows its view: it appears when the host's window shows it.
    if (watched == view_ && isWindowRoot() && !event->spontaneous()) {
        if (event->type() == QEvent::Show) {
            keyRootSlot() = this;
            // Each Show or Hide runs a whole unanimated transition at once.
            beginAppearanceTransition(true, false);
            endAppearanceTransition();
        } else if (event->type() == QEvent::Hide) {
            beginAppearanceTransition(false, false);
            endAppearanceTransition();
            if (keyRootSlot() == this) {
                keyRootSlot() = nullptr;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

ViewController* ViewController::rootAncestor() {
    ViewController* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return root;
}

void ViewController::present(ViewController* controller, bool animated, std::function<void()> completion) {
    if (controller == nullptr || controller == this || presented_ != nullptr) {
        return;
    }
    // Presentations always go into the root ancestor's view, so a controller deep inside a
    // container still covers the whole window.
    ViewController* host = rootAncestor();
    View* hostView = host->view();
    // This presenter becomes the QObject owner. hosted_ stops the presented controller from
    // treating its own Show events as a window root.
    controller->setParent(this);
    controller->presenting_ = this;
    controller->hosted_ = true;
    presented_ = controller;

    View* shown = controller->view();
    const QRectF full = hostView->bounds();
    hostView->addSubview(shown);
    shown->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    // An animated presentation starts one host height down: with a host 400 tall, the view starts
    // at y 400 and slides to 0. The flexible mask keeps it matching the host if the host resizes.
    shown->setFrame(full.translated(0, animated ? full.height() : 0));
    shown->setHidden(false);
    shown->raise();

    // Only FullScreen makes the host disappear; OverFullScreen leaves it Appeared.
    const bool covers = controller->modalPresentationStyle() == PresentationStyle::FullScreen;
    if (covers) {
        host->beginAppearanceTransition(false, animated);
    }
    controller->beginAppearanceTransition(true, animated);
    // The guards let the completion run without harm if either controller was deleted during the
    // animation.
    QPointer<ViewController> hostGuard(host), shownGuard(controller);
    Animator::current().animate(
        animated ? kPresentation : Animator::Duration::zero(),
        [shown = QPointer<View>(shown), full] {
            if (shown != nullptr) {
                shown->setFrame(full);
            }
        },
        [hostGuard, shownGuard, covers, completion = std::move(completion)](bool) {
            if (shownGuard != nullptr) {
                shownGuard->endAppearanceTransition();
            }
            if (covers && hostGuard != nullptr) {
                hostGuard->endAppearanceTransition();
            }
            if (completion) {
                completion();
            }
        });
}

void ViewController::dismiss(bool animated, std::function<void()> completion) {
    // A controller that presented something dismisses that; otherwise it asks its presenter to
    // dismiss it.
    if (presented_ != nullptr) {
        finishDismissal(animated, std::move(completion));
    } else if (presenting_ != nullptr) {
        presenting_->finishDismissal(animated, std::move(completion));
    }
}

void ViewController::finishDismissal(bool animated, std::function<void()> completion) {
    ViewController* controller = presented_;
    // A dismissal already under way is not started again, so repeated dismiss calls are ignored
    // until its completion.
    if (controller == nullptr || controller->appearance_ == Appearance::Disappearing) {
        return;
    }
    // Whatever the dismissed screen presented goes with it.
    if (controller->presented_ != nullptr) {
        // Anything the dismissed controller presented is taken down first, without animation.
        controller->finishDismissal(false, {});
    }
    ViewController* host = rootAncestor();
    const bool covers = controller->modalPresentationStyle() == PresentationStyle::FullScreen;
    controller->beginAppearanceTransition(false, animated);
    if (covers) {
        host->beginAppearanceTransition(true, animated);
    }
    View* shown = controller->view();
    // The exit frame is the current frame moved down by the host's height.
    const QRectF gone = shown->frame().translated(0, host->view()->bounds().height());
    QPointer<ViewController> self(this), hostGuard(host), shownGuard(controller);
    Animator::current().animate(
        animated ? kPresentation : Animator::Duration::zero(),
        [shown = QPointer<View>(shown), gone] {
            if (shown != nullptr) {
                shown->setFrame(gone);
            }
        },
        [self, hostGuard, shownGuard, covers, completion = std::move(completion)](bool) {
            if (shownGuard != nullptr) {
                shownGuard->endAppearanceTransition();
                // The dismissed controller is hidden and then deleted later, and its destructor
                // deletes its view.
                shownGuard->view()->setHidden(true);
                shownGuard->deleteLater();
            }
            if (covers && hostGuard != nullptr) {
                hostGuard->endAppearanceTransition();
            }
            if (self != nullptr) {
                // presented_ is cleared only when the slide finishes, so present() on this
                // controller is refused until then.
                self->presented_ = nullptr;
            }
            if (completion) {
                completion();
            }
        });
}

}  // namespace varnoli::ui
