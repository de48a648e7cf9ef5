/*
 * A spinner of eight spokes whose brightness pattern steps round by one spoke on every 80 ms timer
 * tick while it animates. Starting and stopping drive the timer and visibility, the style and tint
 * pick the spoke colour, and drawing fades each spoke by how far it trails the current step.
 */
#include "ui/ActivityIndicator.h"

#include "ui/Cmyk.h"

#include <QPainter>

namespace varnoli::ui {

namespace {
constexpr int kSpokes = 8;
}

ActivityIndicator::ActivityIndicator(QWidget* parent) : View(parent) {
    setFrame(QRectF(0, 0, 20, 20));
    setUserInteractionEnabled(false);
    setHidden(true);
    ticker_.setInterval(80);
    connect(&ticker_, &QTimer::timeout, this, [this] {
        // Wraps after the last spoke, so step_ stays in 0..7 and the pattern turns continuously.
        step_ = (step_ + 1) % kSpokes;
        update();
    });
}

void ActivityIndicator::startAnimating() {
    animating_ = true;
    setHidden(false);
    ticker_.start();
}

void ActivityIndicator::stopAnimating() {
    animating_ = false;
    ticker_.stop();
    if (hidesWhenStopped_) {
        setHidden(true);
    }
}

void ActivityIndicator::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    // While stopped, visibility follows the flag at once; while animating it waits for
    // stopAnimating.
    if (!animating_) {
        setHidden(hides);
    }
}

void ActivityIndicator::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ActivityIndicator::setStyle(Style style) {
    style_ = style;
    setColor(style == Style::Gray ? QColor(Qt::gray) : QColor(Qt::white));
}

void ActivityIndicator::applyTint(const QColor& color) {
    const QColor rgb = color.toRgb();
    const double key = rgbToCMYK(rgb.redF(), rgb.greenF(), rgb.blueF()).key;
    // A colour more than half key gives the grey style, any other the white one.
    setStyle(key > 0.5 ? Style::Gray : Style::White);
    setTintColor(color);
}

void ActivityIndicator::setRadius(double radius) {
    setFrame(QRectF(frame().topLeft(), QSizeF(2 * radius, 2 * radius)));
    setNeedsDisplay();
}

void ActivityIndicator::draw(QPainter& painter) {
    const QPointF centre = bounds().center();
    const double radius = std::min(bounds().width(), bounds().height()) / 2;
    painter.translate(centre);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        QColor color = color_;
        // A spoke's alpha grows with how far it trails step_. With step_ at 2, spoke 2 gets 0.25
        // and spoke 1 gets 0.25 + 0.75 × 7/8 ≈ 0.91, so the brightest spoke sits just behind the
        // step.
        color.setAlphaF(float(0.25 + 0.75 * double((spoke - step_ + kSpokes) % kSpokes) / kSpokes));
        painter.setPen(QPen(color, radius / 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
        painter.rotate(360.0 / kSpokes);
    }
}

}  // namespace varnoli::ui
