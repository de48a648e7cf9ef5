/*
 * Runs the shared shrink-and-fade to 75% size and 20% opacity over 0.7 on three balls, with the
 * outer two starting 0.35 after the middle one.
 */
#include "common/indicators/BallBeatIndicator.h"

#include "common/indicators/IndicatorFigure.h"

namespace varnoli {

void BallBeatIndicator::setUpAnimation(ui::Layer& layer, QSizeF size) {
    auto animation = figure::shrinkAndFade(0.75, 0.2, 0.7);
    figure::addAnimated(layer, animation, figure::ballRow(bounds(), size, color(), {0.35, 0, 0.35}));
}

}  // namespace varnoli
