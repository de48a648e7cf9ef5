#pragma once

#include "ui/View.h"

namespace varnoli {

namespace ui {
class Button;
class CollectionView;
class Label;
class StackView;
}  // namespace ui

// The home screen's view tree: its own top bar (back, title, search) over
// the feed.
class HomeView : public ui::View {
    Q_OBJECT

public:
    HomeView();

    ui::StackView* navBar;
    ui::Button* backButton;
    ui::Label* titleLabel;
    ui::Button* searchButton;
    ui::CollectionView* collectionView;
    double navBarHeight = 44;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
