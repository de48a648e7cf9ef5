#pragma once

#include "ui/View.h"

#include <functional>

namespace varnoli::ui {

class Button;
class Label;

// The bar over a navigation stack: the top screen's title and, below the
// root, a back button.
class NavigationBar : public View {
    Q_OBJECT

public:
    static constexpr double kHeight = 44;

    explicit NavigationBar(QWidget* parent = nullptr);

    Label* titleLabel() const { return title_; }
    Button* backButton() const { return back_; }
    void setBackAction(std::function<void()> action);

protected:
    void layoutSubviews() override;

private:
    Label* title_;
    Button* back_;
};

}  // namespace varnoli::ui
