#pragma once

#include "ui/TabBarItem.h"
#include "ui/View.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace varnoli::ui {

class NavigationController;
class PopupItem;
class TabBarController;

// A screen: it owns its view (made on first use by loadView, then viewDidLoad)
// and hears the appearance callbacks when it comes on or goes off screen.
// Containers own their children, and a presenter owns what it presents:
// a controller popped or dismissed is deleted once its transition ends.
class ViewController : public QObject {
    Q_OBJECT

public:
    // Both cover the window. The default is OverFullScreen, which is also how
    // a phone's default card style behaves for the screen below: it hears nothing.
    enum class PresentationStyle {
        FullScreen,      // what lies below disappears, and appears again on dismissal
        OverFullScreen,  // what lies below stays and hears nothing
    };

    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    View* view();
    bool isViewLoaded() const { return view_ != nullptr; }

    QString title() const { return title_; }
    void setTitle(const QString& title);
    TabBarItem tabBarItem() const { return tabBarItem_; }
    void setTabBarItem(const TabBarItem& item) { tabBarItem_ = item; }
    bool hidesBottomBarWhenPushed() const { return hidesBottomBar_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBar_ = hides; }
    // Marks the library's own screens apart from the host's on a shared stack.
    bool belongsToLibrary() const { return belongsToLibrary_; }
    void setBelongsToLibrary(bool belongs) { belongsToLibrary_ = belongs; }
    PresentationStyle modalPresentationStyle() const { return presentationStyle_; }
    void setModalPresentationStyle(PresentationStyle style) { presentationStyle_ = style; }

    ViewController* parentViewController() const { return parent_; }
    QList<ViewController*> children() const;
    // The nearest container of that kind above this controller.
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;

    // Shows `controller` over this screen's window and takes ownership of it.
    void present(ViewController* controller, bool animated, std::function<void()> completion = {});
    // Dismisses what this controller presented or, when it presented nothing,
    // this controller itself; the completion runs once it has gone.
    void dismiss(bool animated, std::function<void()> completion = {});
    ViewController* presentedViewController() const { return presented_; }
    ViewController* presentingViewController() const { return presenting_; }

    // What a popup bar shows while this controller is its content.
    PopupItem* popupItem();
    // The container whose popup bar holds this controller, if any.
    ViewController* popupPresentationContainer() const { return popupContainer_; }

    // Whether the controller is on screen (its did-appear has run and its
    // will-disappear has not).
    bool isAppeared() const { return appearance_ == Appearance::Appeared; }

    // The root controller that last came on screen in a window; overlays of
    // the whole window (sheets, lists) are placed in its view.
    static ViewController* keyRoot();

    // Containment, for container controllers.
    void addChild(ViewController* child);
    void removeFromParent();

    // Appearance, driven by whoever shows or hides this controller's view.
    // Repeated calls in the same direction are ignored.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}

protected:
    void setView(View* view);
    // The children whose appearance follows this controller's.
    virtual QList<ViewController*> childrenForAppearance() const { return {}; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class View;
    friend class PopupPresentation;
    friend class OverlaySheetPresenter;

    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    ViewController* rootAncestor();
    bool isWindowRoot() const;
    // Called by the view as its destruction begins.
    void viewWillBeDestroyed();
    void finishDismissal(bool animated, std::function<void()> completion);

    QPointer<View> view_;
    QString title_;
    TabBarItem tabBarItem_;
    bool hidesBottomBar_ = false;
    bool belongsToLibrary_ = false;
    PresentationStyle presentationStyle_ = PresentationStyle::OverFullScreen;
    QPointer<ViewController> parent_;
    QList<QPointer<ViewController>> children_;
    QPointer<ViewController> presented_;
    QPointer<ViewController> presenting_;
    QPointer<ViewController> popupContainer_;
    bool hosted_ = false;  // shown by a presenter, a sheet or a popup bar, not as a window's root
    PopupItem* popupItem_ = nullptr;
    Appearance appearance_ = Appearance::Disappeared;
    bool transitionAnimated_ = false;
};

}  // namespace varnoli::ui
