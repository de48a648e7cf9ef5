/*
 * Places eight balls at 45° steps round a ring inside the centred box and runs the shared
 * shrink-and-fade on each (40% size, 30% opacity, cycle 1.0), each ball starting 0.12 after the
 * previous one. The diameter is (width+8)/5, for example 16 for a box 72 wide.
 */
#include "common/indicators/BallSpinFadeIndicator.h"

#include "common/indicators/IndicatorFigure.h"

namespace varnoli {

void BallSpinFadeIndicator::setUpAnimation(ui::Layer& layer, QSizeF size) {
    const double diameter = (size.width() + 8) / 5;
    const QPointF origin = figure::centredOrigin(bounds(), size);
    QList<figure::Element> balls;
    for (int i = 0; i < 8; ++i) {
        balls.append({figure::makeBall(diameter, color()),
                      figure::ringPlace(origin, size.width(), diameter, i), 0.12 * i});
    }
    auto animation = figure::shrinkAndFade(0.4, 0.3, 1.0);
    figure::addAnimated(layer, animation, balls);
}

}  // namespace varnoli
