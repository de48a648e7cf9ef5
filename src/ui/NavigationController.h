#pragma once

#include "ui/ViewController.h"

#include <memory>

#include <QPointer>

namespace varnoli::ui {

class NavigationBar;
class PopupPresentation;

// A stack of screens: push slides a screen in over the top one, pop slides it
// away and deletes it. Screens on the stack belong to the controller. A host
// makes one with its first screen and puts view() into its window.
class NavigationController : public ViewController {
    Q_OBJECT

public:
    explicit NavigationController(ViewController* root = nullptr, QObject* parent = nullptr);
    ~NavigationController() override;

    QList<ViewController*> viewControllers() const;
    // Replaces the stack; screens no longer on it are deleted.
    void setViewControllers(const QList<ViewController*>& controllers, bool animated);
    ViewController* topViewController() const;

    void pushViewController(ViewController* controller, bool animated);
    // Pops the top screen (never the root); returns it, deleted after the transition.
    ViewController* popViewController(bool animated);
    QList<ViewController*> popToRootViewController(bool animated);
    QList<ViewController*> popToViewController(ViewController* controller, bool animated);

    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    NavigationBar* navigationBar();

    // The popup bar over the bottom of this stack.
    PopupPresentation& popup();

signals:
    // The stack changed (a tab bar above may hide or show its bar).
    void stackChanged();

protected:
    void loadView() override;
    void viewDidLayoutSubviews() override;
    QList<ViewController*> childrenForAppearance() const override;

private:
    void transition(ViewController* from, ViewController* to, bool forward, bool animated,
                    QList<ViewController*> discarded);
    void refreshBar();

    QList<QPointer<ViewController>> stack_;
    View* content_ = nullptr;
    NavigationBar* bar_ = nullptr;
    PopupPresentation* popup_ = nullptr;
    bool barHidden_ = false;
};

}  // namespace varnoli::ui
