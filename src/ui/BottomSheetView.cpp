/*
 * Draws the dimmed screen and the rounded sheet on it, and turns pointer input into dismissal
 * requests. Presses on the sheet reach this view through the event filter and are measured for a
 * downward swipe. Presses on the dim area arrive as this view's own mouse events, and they count
 * as a tap outside only when both the press and the release land off the sheet.
 */
#include "ui/BottomSheetView.h"

#include <QMouseEvent>

namespace varnoli::ui {

namespace {
// The distance the pointer must travel down the sheet between press and release to ask for
// dismissal.
constexpr double kSwipeToDismiss = 40;
}

BottomSheetView::BottomSheetView(const BottomSheetAttributes& attributes,
                                 std::function<void()> dismissRequest)
    : attributes_(attributes), dismissRequest_(std::move(dismissRequest)), sheet_(new View) {
    setBackgroundColor(attributes.screenBackground);
    sheet_->setBackgroundColor(attributes.sheetBackground);
    sheet_->layer().setCornerRadius(attributes.topCornerRadius);
    sheet_->layer().setMaskedCorners(Layer::TopLeft | Layer::TopRight);
    sheet_->setClipsToBounds(true);
    // Presses the sheet's content leaves alone come up to the sheet: follow them for a swipe.
    sheet_->installEventFilter(this);
    addSubview(sheet_);
}

QRectF BottomSheetView::restingFrame() const {
    // A sheet taller than the screen is capped: a height of 300 on a view 200 high rests at y 0
    // with height 200.
    const double height = std::min(attributes_.height, bounds().height());
    return {0, bounds().height() - height, bounds().width(), height};
}

QRectF BottomSheetView::hiddenFrame() const {
    return restingFrame().translated(0, restingFrame().height());
}

void BottomSheetView::layoutSubviews() {
    // Keep the sheet where an animation has it; only its size follows the screen.
    QRectF frame = sheet_->frame();
    const QRectF rest = restingFrame();
    // A sheet above its resting top snaps back to rest, while a top at or below rest stays where
    // an animation put it.
    sheet_->setFrame(
        QRectF(0, frame.top() >= rest.top() ? frame.top() : rest.top(), rest.width(), rest.height()));
}

bool BottomSheetView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sheet_) {
        if (event->type() == QEvent::MouseButtonPress) {
            swipeStart_ = static_cast<QMouseEvent*>(event)->globalPosition();
            return true;  // the sheet absorbs touches on itself
        }
        if (event->type() == QEvent::MouseButtonRelease && swipeStart_) {
            const double moved = static_cast<QMouseEvent*>(event)->globalPosition().y() - swipeStart_->y();
            swipeStart_.reset();
            if (attributes_.swipeToDismiss && moved > kSwipeToDismiss && dismissRequest_) {
                dismissRequest_();
            }
            return true;
        }
    }
    return View::eventFilter(watched, event);
}

void BottomSheetView::mousePressEvent(QMouseEvent* event) {
    pressedOutside_ = !sheet_->geometry().contains(event->position().toPoint());
    event->accept();
}

void BottomSheetView::mouseReleaseEvent(QMouseEvent* event) {
    // Both the press and the release must fall outside the sheet, so a drag that starts or ends on
    // it is not a tap.
    const bool outside = pressedOutside_ && !sheet_->geometry().contains(event->position().toPoint());
    pressedOutside_ = false;
    if (outside && attributes_.dismissOnTapOutside && dismissRequest_) {
        dismissRequest_();
    }
}

}  // namespace varnoli::ui
