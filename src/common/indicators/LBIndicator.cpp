/*
 * Starts and stops the drawn spinners: a start shows the view and has the subclass build its
 * animated sublayers, and a stop hides it and removes them.
 */
#include "common/indicators/LBIndicator.h"

#include "ui/SystemColor.h"

namespace varnoli {

LBIndicator::LBIndicator(QWidget* parent) : View(parent), color_(ui::SystemColor::lightGray()) {
    setFrame(QRectF(0, 0, 2 * radius_, 2 * radius_));
    setUserInteractionEnabled(false);
}

void LBIndicator::startAnimating() {
    // A second start is ignored, so the figure is never built twice.
    if (animating_) {
        return;
    }
    setHidden(false);
    animating_ = true;
    setUpAnimation(layer(), QSizeF(2 * radius_, 2 * radius_));
}

void LBIndicator::stopAnimating() {
    if (!animating_) {
        return;
    }
    setHidden(true);
    animating_ = false;
    layer().removeAllSublayers();
}

}  // namespace varnoli
