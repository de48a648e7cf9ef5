/*
 * Draws a centred row of fixed-size dots, one per page, with the current page's dot in its own
 * colour. Setters clamp the count and index and ask for a repaint, and sizeThatFits reports the
 * same row width that draw uses.
 */
#include "ui/PageControl.h"

#include <QPainter>

#include <algorithm>

namespace varnoli::ui {

namespace {
constexpr double kDot = 7;
constexpr double kDotSpacing = 9;
}  // namespace

PageControl::PageControl(QWidget* parent) : View(parent) {}

void PageControl::setNumberOfPages(int pages) {
    pages_ = std::max(0, pages);
    // Clamps the current page again, so lowering the count never leaves it past the last dot.
    setCurrentPage(current_);
}

void PageControl::setCurrentPage(int page) {
    // With no pages the upper bound is 0, so the index becomes 0. Example: with 5 pages, page 9
    // gives 4.
    current_ = std::clamp(page, 0, std::max(0, pages_ - 1));
    update();
}

void PageControl::setPageIndicatorTintColor(const QColor& color) {
    dotColor_ = color;
    update();
}

void PageControl::setCurrentPageIndicatorTintColor(const QColor& color) {
    currentDotColor_ = color;
    update();
}

QSizeF PageControl::sizeThatFits(const QSizeF&) const {
    return {pages_ * kDot + std::max(0, pages_ - 1) * kDotSpacing, kDot * 4};
}

void PageControl::draw(QPainter& painter) {
    if (pages_ == 0) {
        return;
    }
    const double width = pages_ * kDot + (pages_ - 1) * kDotSpacing;
    // Centres the row. Example: 5 dots are 5·7+4·9 = 71 wide, so in a 100-wide view x starts at
    // 14.5.
    double x = (bounds().width() - width) / 2;
    const double y = (bounds().height() - kDot) / 2;
    painter.setPen(Qt::NoPen);
    for (int page = 0; page < pages_; ++page) {
        painter.setBrush(page == current_ ? currentDotColor_ : dotColor_);
        painter.drawEllipse(QRectF(x, y, kDot, kDot));
        x += kDot + kDotSpacing;
    }
}

}  // namespace varnoli::ui
