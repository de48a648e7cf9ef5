/*
 * Rebuilds one Button per item whenever the items change, and lays the buttons out in equal-width
 * columns. A button's tap only reports its index to selectAction_. The selection changes only
 * through setSelectedIndex, after which restyle recolours every button.
 */
#include "ui/TabBar.h"

#include "ui/Button.h"

namespace varnoli::ui {

TabBar::TabBar(QWidget* parent) : View(parent) {
    setBackgroundColor(QColor(249, 249, 249));
}

void TabBar::setItems(const QList<TabBarItem>& items) {
    items_ = items;
    // Old buttons are deleted before new ones are made, so pointers from an earlier buttons() call
    // no longer hold.
    qDeleteAll(buttons_);
    buttons_.clear();
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new Button;
        button->setTitle(items[index].title);
        button->setTitleFont(Font::system(10, Font::Weight::Medium));
        // index is captured by value, so each button reports its own position.
        button->onTap([this, index] {
            if (selectAction_) {
                selectAction_(index);
            }
        });
        addSubview(button);
        buttons_ << button;
    }
    restyle();
    setNeedsLayout();
}

void TabBar::setSelectedIndex(int index) {
    selected_ = index;
    restyle();
}

void TabBar::setTintColor(const QColor& color) {
    tint_ = color;
    restyle();
}

void TabBar::setUnselectedItemTintColor(const QColor& color) {
    unselectedTint_ = color;
    restyle();
}

void TabBar::restyle() {
    for (int index = 0; index < buttons_.size(); ++index) {
        const bool selected = index == selected_;
        // items_ and buttons_ are rebuilt together in setItems, so they share indexes.
        const TabBarItem& item = items_[index];
        Button* button = buttons_[index];
        // The selected image is used only when one is set; otherwise the normal image is shown.
        button->setImage(selected && !item.selectedImage.isNull() ? item.selectedImage : item.image);
        button->setTintColor(selected ? tint_ : unselectedTint_);
        button->setTitleColor(selected ? tint_ : unselectedTint_);
        button->setSelected(selected);
    }
}

void TabBar::layoutSubviews() {
    if (buttons_.isEmpty()) {
        return;
    }
    // E.g. a 375-wide bar with 5 tabs gives each button 75.
    const double width = bounds().width() / double(buttons_.size());
    for (int index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->setFrame(QRectF(width * index, 0, width, bounds().height()));
    }
}

}  // namespace varnoli::ui
