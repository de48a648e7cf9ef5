#pragma once

#include "ui/Animation.h"
#include "ui/ShapeLayer.h"
#include "ui/Sublayer.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <array>
#include <limits>
#include <memory>

// The pieces the drawn spinners build their figures from.
namespace varnoli::figure {

// The figures run as long as they are shown: the greatest finite float.
inline constexpr double kRepeatCount = std::numeric_limits<float>::max();

// One layer of a figure at its place, starting its animation `offset`
// seconds after the figure does.
struct Element {
    std::shared_ptr<ui::Sublayer> layer;
    QPointF origin;
    double offset = 0;
};

// The top left of a figure of `size` centred in `bounds`; negative when the
// figure is the larger.
QPointF centredOrigin(const QRectF& bounds, QSizeF size);

// Where the square of side `side` of element `index` of eight goes on a ring
// filling the figure of `width` at `origin`: element 0 at the right, the next
// ones clockwise an eighth of a turn apart.
QPointF ringPlace(QPointF origin, double width, double side, int index);

// The angle of element `index` of eight on a ring.
double ringAngle(int index);

// A disc `diameter` across filled with `color`.
std::shared_ptr<ui::ShapeLayer> makeBall(double diameter, const QColor& color);
// A bar of `size` with fully rounded ends, filled with `color`.
std::shared_ptr<ui::ShapeLayer> makeBar(QSizeF size, const QColor& color);

// Through `values` at `keyTimes`, every segment paced by `timing`.
ui::KeyframeAnimation keyframes(ui::KeyPath keyPath, QList<double> keyTimes, QList<double> values,
                                const ui::TimingFunction& timing, double duration);
// Shrinks to `scale` and fades to `opacity` half way through, and back.
ui::AnimationGroup shrinkAndFade(double scale, double opacity, double duration);

// Three balls across a figure of `size`, 2 points apart, centred in
// `bounds`, the row's middle on the middle of the bounds.
QList<Element> ballRow(const QRectF& bounds, QSizeF size, const QColor& color,
                       const std::array<double, 3>& offsets);
double ballRowDiameter(QSizeF size);

// Five bars across a figure of `size`, each as wide as the gaps between them,
// stretching to 0.4 of their height and back in a second paced by `curve`.
void addLineScale(ui::SublayerHost& host, const QRectF& bounds, QSizeF size, const QColor& color,
                  const ui::TimingFunction& curve, const std::array<double, 5>& offsets);

// A curve given in single precision, as the figures' pacing was tuned.
ui::TimingFunction singlePrecisionCurve(float x1, float y1, float x2, float y2);

// Adds the elements to `host` at their places, each running its own copy of
// `animation` from now plus its offset, repeated for as long as shown.
void addAnimated(ui::SublayerHost& host, ui::Animation& animation, const QList<Element>& elements);

}  // namespace varnoli::figure
