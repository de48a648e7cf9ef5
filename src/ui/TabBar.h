/*
 * Declares a fixed-height row of tab buttons with a selected index, tint colours for the selected
 * and other tabs, and a callback for taps.
 */
#pragma once

#include "ui/TabBarItem.h"
#include "ui/View.h"

#include <functional>

namespace varnoli::ui {

class Button;

// The row of tabs at the bottom of a tab bar controller.
class TabBar : public View {
    Q_OBJECT

public:
    // The controller places the bar this far above the bottom and shrinks its content by the same
    // amount.
    static constexpr double kHeight = 49;

    explicit TabBar(QWidget* parent = nullptr);

    void setItems(const QList<TabBarItem>& items);
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    QColor tintColor() const { return tint_; }
    void setTintColor(const QColor& color);
    QColor unselectedItemTintColor() const { return unselectedTint_; }
    void setUnselectedItemTintColor(const QColor& color);
    QList<Button*> buttons() const { return buttons_; }

    // A tap on a tab.
    void setSelectAction(std::function<void(int)> action) { selectAction_ = std::move(action); }

protected:
    void layoutSubviews() override;

private:
    void restyle();

    QList<TabBarItem> items_;
    QList<Button*> buttons_;
    // -1 means no tab is selected, so restyle gives every button the unselected tint.
    int selected_ = -1;
    QColor tint_ = QColor(0, 122, 255);
    QColor unselectedTint_ = QColor(153, 153, 153);
    std::function<void(int)> selectAction_;
};

}  // namespace varnoli::ui
