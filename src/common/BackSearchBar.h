#pragma once

#include "ui/View.h"

namespace varnoli {

namespace ui {
class Button;
class Label;
}  // namespace ui

// The top bar of a pushed library screen: a back button, a title beside it
// and a search button at the far end (hidden where a screen has no search).
class BackSearchBar : public ui::View {
    Q_OBJECT

public:
    static constexpr double kHeight = 56;

    BackSearchBar();

    ui::Button* backButton;
    ui::Label* titleLabel;
    ui::Button* searchButton;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
