#include "ui/ActivityIndicator.h"

#include <QPainter>

namespace varnoli::ui {

namespace {
constexpr int kSpokes = 8;
}

ActivityIndicator::ActivityIndicator(QWidget* parent) : View(parent) {
    setUserInteractionEnabled(false);
    setHidden(true);
    ticker_.setInterval(80);
    connect(&ticker_, &QTimer::timeout, this, [this] {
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
    if (!animating_) {
        setHidden(hides);
    }
}

void ActivityIndicator::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ActivityIndicator::draw(QPainter& painter) {
    const QPointF centre = bounds().center();
    const double radius = std::min(bounds().width(), bounds().height()) / 2;
    painter.translate(centre);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        QColor color = color_;
        color.setAlphaF(float(0.25 + 0.75 * double((spoke - step_ + kSpokes) % kSpokes) / kSpokes));
        painter.setPen(QPen(color, radius / 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
        painter.rotate(360.0 / kSpokes);
    }
}

}  // namespace varnoli::ui
