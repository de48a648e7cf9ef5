/*
 * Scales each ball from full size down to 30% and back over 0.75, with keyframes at 0, 0.3 and 1
 * of the cycle. The balls start 0.12 apart, so the pulse runs from left to right.
 */
#include "common/indicators/BallPulseIndicator.h"

#include "common/indicators/IndicatorFigure.h"

namespace varnoli {

void BallPulseIndicator::setUpAnimation(ui::Layer& layer, QSizeF size) {
    // Overshoots a little on the way back.
    const ui::TimingFunction curve = figure::singlePrecisionCurve(0.2f, 0.68f, 0.18f, 1.08f);
    auto animation = figure::keyframes(ui::KeyPath::Scale, {0, 0.3, 1}, {1, 0.3, 1}, curve, 0.75);
    figure::addAnimated(layer, animation, figure::ballRow(bounds(), size, color(), {0.12, 0.24, 0.36}));
}

}  // namespace varnoli
