/*
 * A view controller whose view is a ColumnView that stacks a bold title, a multi-line grey status
 * label and one blue button per entry; tapping a button runs that entry's open function.
 * showStatus loads the view first, so it can be called before the screen has ever been shown.
 */
#include "HostScreen.h"

#include "ui/Button.h"
#include "ui/Label.h"

namespace {

using namespace varnoli;

// A column of views at their natural heights, under one another.
class ColumnView : public ui::View {
public:
    // Subviews are laid out top to bottom starting at y 32, with 20-point side margins and 12
    // points between them. Buttons get a fixed height of 44. Every other view gets the height
    // sizeThatFits returns for the available width with an effectively unbounded height of 1e6; in
    // a 375-wide view that width is 335.
    void layoutSubviews() override {
        constexpr double kMargin = 20;
        const double width = bounds().width() - 2 * kMargin;
        double y = 32;
        for (ui::View* view : subviews()) {
            const double height = qobject_cast<ui::Button*>(view) != nullptr
                                      ? 44.0
                                      : view->sizeThatFits(QSizeF(width, 1e6)).height();
            view->setFrame(QRectF(kMargin, y, width, height));
            y += height + 12;
        }
    }
};

}  // namespace

HostScreen::HostScreen(const QString& title, QList<Entry> entries) : entries_(std::move(entries)) {
    setTitle(title);
}

void HostScreen::loadView() {
    auto* column = new ColumnView;
    column->setBackgroundColor(QColor(245, 245, 245));
    auto* title = new ui::Label;
    title->setText(this->title());
    title->setFont(ui::Font::system(28, ui::Font::Weight::Bold));
    column->addSubview(title);
    status_ = new ui::Label;
    status_->setNumberOfLines(0);
    status_->setTextColor(QColor(97, 97, 97));
    column->addSubview(status_);
    for (const Entry& entry : std::as_const(entries_)) {
        auto* button = new ui::Button;
        button->setTitle(entry.title);
        button->setBackgroundColor(QColor(0, 122, 255));
        button->layer().setCornerRadius(10);
        button->onTap(entry.open);
        column->addSubview(button);
    }
    setView(column);
}

void HostScreen::showStatus(const QString& text) {
    // Calling view() creates the view, and with it status_, if it does not exist yet; before that,
    // status_ is null.
    view();
    status_->setText(text);
    // New status text can change the label's line count, so the column is marked for layout again.
    status_->superview()->setNeedsLayout();
}
