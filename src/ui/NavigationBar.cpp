/*
 * Builds the bar's title label and back button, and places the button in an 80-wide slot at the
 * left. The title is centred between 96-unit margins on both sides.
 */
#include "ui/NavigationBar.h"

#include "ui/Button.h"
#include "ui/Label.h"

namespace varnoli::ui {

NavigationBar::NavigationBar(QWidget* parent) : View(parent), title_(new Label), back_(new Button) {
    setBackgroundColor(QColor(249, 249, 249));
    title_->setFont(Font::system(17, Font::Weight::Semibold));
    title_->setTextAlignment(TextAlignment::Center);
    back_->setTitle(QStringLiteral("\u2039 Back"));
    back_->setTitleColor(QColor(0, 122, 255));
    back_->setTitleFont(Font::system(17));
    addSubview(title_);
    addSubview(back_);
}

void NavigationBar::setBackAction(std::function<void()> action) {
    back_->onTap(std::move(action));
}

void NavigationBar::layoutSubviews() {
    const QRectF area = bounds();
    back_->setFrame(QRectF(8, 0, 80, area.height()));
    // On a 320-wide bar the title spans 96 to 224; bars under 192 wide give the title zero width.
    title_->setFrame(QRectF(96, 0, std::max(0.0, area.width() - 192), area.height()));
}

}  // namespace varnoli::ui
