#include "common/indicators/LineScalePulseIndicator.h"

#include "common/indicators/IndicatorFigure.h"

namespace varnoli {

void LineScalePulseIndicator::setUpAnimation(ui::Layer& layer, QSizeF size) {
    // The middle bar first, the outer pair last.
    figure::addLineScale(layer, bounds(), size, color(),
                         figure::singlePrecisionCurve(0.85f, 0.25f, 0.37f, 0.85f), {0.4, 0.2, 0.0, 0.2, 0.4});
}

}  // namespace varnoli
