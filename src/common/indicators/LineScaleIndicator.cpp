/*
 * Builds the five stretching bars with curve-paced stretches that begin 0.1 seconds apart, from
 * the left bar to the right.
 */
#include "common/indicators/LineScaleIndicator.h"

#include "common/indicators/IndicatorFigure.h"

namespace varnoli {

void LineScaleIndicator::setUpAnimation(ui::Layer& layer, QSizeF size) {
    figure::addLineScale(layer, bounds(), size, color(),
                         figure::singlePrecisionCurve(0.2f, 0.68f, 0.18f, 1.08f), {0.1, 0.2, 0.3, 0.4, 0.5});
}

}  // namespace varnoli
