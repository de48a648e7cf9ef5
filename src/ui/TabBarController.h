#pragma once

#include "ui/ViewController.h"

#include <QPointer>

namespace varnoli::ui {

class PopupPresentation;
class TabBar;

// Tabs of screens (often navigation controllers) with a tab bar at the
// bottom, hidden while the selected stack shows a screen that asks for it.
// The children belong to the controller.
class TabBarController : public ViewController {
    Q_OBJECT

public:
    explicit TabBarController(QObject* parent = nullptr);
    ~TabBarController() override;

    QList<ViewController*> viewControllers() const;
    void setViewControllers(const QList<ViewController*>& controllers);
    int selectedIndex() const { return selected_; }
    // Out of range is ignored.
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const;

    TabBar* tabBar();
    bool isTabBarHidden() const;

    // The popup bar above the tab bar.
    PopupPresentation& popup();

protected:
    void loadView() override;
    void viewDidLayoutSubviews() override;
    QList<ViewController*> childrenForAppearance() const override;

private:
    void show(ViewController* controller);
    void stackChanged();

    QList<QPointer<ViewController>> tabs_;
    int selected_ = -1;
    View* content_ = nullptr;
    TabBar* tabBar_ = nullptr;
    PopupPresentation* popup_ = nullptr;
};

}  // namespace varnoli::ui
