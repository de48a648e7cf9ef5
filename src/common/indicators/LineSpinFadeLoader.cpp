/*
 * Builds eight bars on a ring, each turned to lie along its radius, each fading to 0.3 opacity and
 * back over 1.2 seconds, one after another clockwise.
 */
#include "common/indicators/LineSpinFadeLoader.h"

#include "common/indicators/IndicatorFigure.h"

#include <numbers>

namespace varnoli {

void LineSpinFadeLoader::setUpAnimation(ui::Layer& layer, QSizeF size) {
    // For the default 36-point figure a bar is (36 - 8) / 5 = 5.6 wide and (36 - 4) / 3, about
    // 10.67, tall.
    const QSizeF bar((size.width() - 8) / 5, (size.height() - 4) / 3);
    // Each bar turns inside a square container that holds it whichever way it lies.
    const double side = std::max(bar.width(), bar.height());
    const QPointF origin = figure::centredOrigin(bounds(), size);
    QList<figure::Element> containers;
    for (int i = 0; i < 8; ++i) {
        auto container = std::make_shared<ui::Sublayer>();
        container->setFrame(QRectF(0, 0, side, side));
        auto shape = figure::makeBar(bar, color());
        shape->setFrame(QRectF(QPointF((side - bar.width()) / 2, (side - bar.height()) / 2), bar));
        container->addSublayer(shape);
        QTransform along;
        // A quarter turn more than the ring angle turns the upright bar to lie along the line from
        // the centre.
        along.rotateRadians(figure::ringAngle(i) + std::numbers::pi / 2);
        container->setSublayerTransform(along);
        // Offsets of 0.12 × (i + 1), from 0.12 to 0.96 seconds, start the fades in ring order.
        containers.append({container, figure::ringPlace(origin, size.width(), side, i), 0.12 * (i + 1)});
    }
    auto animation = figure::keyframes(ui::KeyPath::Opacity, {0, 0.5, 1}, {1, 0.3, 1},
                                       ui::TimingFunction::easeInEaseOut(), 1.2);
    figure::addAnimated(layer, animation, containers);
}

}  // namespace varnoli
