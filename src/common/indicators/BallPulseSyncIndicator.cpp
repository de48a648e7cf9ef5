/*
 * Moves each ball down by `shift` and then up by the same amount before returning, in a 0.6 cycle
 * with eased segments, staggered 0.07 apart. `shift` is half the gap between a centred ball and
 * the box edge: for 40×40, the diameter is 12 and shift is (20−6)/2 = 7.
 */
#include "common/indicators/BallPulseSyncIndicator.h"

#include "common/indicators/IndicatorFigure.h"

namespace varnoli {

void BallPulseSyncIndicator::setUpAnimation(ui::Layer& layer, QSizeF size) {
    const double shift = (size.height() / 2 - figure::ballRowDiameter(size) / 2) / 2;
    auto animation = figure::keyframes(ui::KeyPath::TranslationY, {0, 0.33, 0.66, 1}, {0, shift, -shift, 0},
                                       ui::TimingFunction::easeInEaseOut(), 0.6);
    figure::addAnimated(layer, animation, figure::ballRow(bounds(), size, color(), {0.07, 0.14, 0.21}));
}

}  // namespace varnoli
