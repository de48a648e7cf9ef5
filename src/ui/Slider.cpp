/*
 * Turns mouse drags into a clamped value and paints a two-tone track with a thumb. Presses, moves
 * and releases all map the pointer's x through valueAt, which keeps half a thumb's width clear at
 * each end. draw uses the same geometry, so the thumb lands back under the pointer. dragging_ is
 * set only by a left-button press and cleared on release, so moves and releases without a press
 * are ignored. ValueChanged goes out on press and move only when continuous_, and on every handled
 * release.
 */
#include "ui/Slider.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace varnoli::ui {

Slider::Slider(QWidget* parent) : Control(parent) {}

void Slider::setValue(double value) {
    // The upper bound is raised to at least minimum_, so std::clamp never gets a low bound above
    // its high bound; with the maximum set below the minimum the value pins to the minimum.
    value_ = std::clamp(value, minimum_, std::max(minimum_, maximum_));
    update();
}

void Slider::setMinimumValue(double value) {
    minimum_ = value;
    // Re-clamps the current value into the new range; e.g. a value of 5 becomes 3 once the maximum
    // is set to 3.
    setValue(value_);
}

void Slider::setMaximumValue(double value) {
    maximum_ = value;
    setValue(value_);
}

void Slider::setThumbImage(const QImage& image, int state) {
    thumbs_.set(state, image);
    update();
}

void Slider::setMinimumTrackTintColor(const QColor& color) {
    minimumTrack_ = color;
    update();
}

void Slider::setMaximumTrackTintColor(const QColor& color) {
    maximumTrack_ = color;
    update();
}

QSizeF Slider::thumbSize() const {
    const QImage thumb = thumbImage(state());
    // With no image for the current state, a 28 by 28 thumb is assumed, the size of the circle
    // draw paints.
    return thumb.isNull() ? QSizeF(28, 28) : QSizeF(thumb.size());
}

double Slider::valueAt(double x) const {
    const double half = thumbSize().width() / 2;
    // Worked: a 228-wide slider with a 28-wide thumb gives half 14 and span 200, so x 114 gives
    // fraction 0.5. The span is held at 1 or more so a very narrow slider never divides by zero.
    const double span = std::max(1.0, bounds().width() - 2 * half);
    const double fraction = std::clamp((x - half) / span, 0.0, 1.0);
    return minimum_ + fraction * (maximum_ - minimum_);
}

void Slider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    dragging_ = true;
    setHighlighted(true);
    setValue(valueAt(event->position().x()));
    if (continuous_) {
        sendActions(Event::ValueChanged);
    }
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        return;
    }
    setValue(valueAt(event->position().x()));
    if (continuous_) {
        sendActions(Event::ValueChanged);
    }
}

void Slider::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    setHighlighted(false);
    setValue(valueAt(event->position().x()));
    sendActions(Event::ValueChanged);
}

void Slider::draw(QPainter& painter) {
    const QSizeF thumb = thumbSize();
    const double half = thumb.width() / 2;
    const double span = std::max(0.0, bounds().width() - 2 * half);
    // An empty or inverted range puts the thumb at the start instead of dividing by zero.
    const double fraction = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0.0;
    const double centreY = bounds().height() / 2;
    const double thumbX = half + fraction * span;
    painter.setPen(Qt::NoPen);
    painter.setBrush(maximumTrack_);
    // The whole track is painted in the maximum colour first; the part up to the thumb's centre is
    // then painted over it in the minimum colour.
    painter.drawRoundedRect(QRectF(half, centreY - 1.5, span, 3), 1.5, 1.5);
    painter.setBrush(minimumTrack_);
    painter.drawRoundedRect(QRectF(half, centreY - 1.5, thumbX - half, 3), 1.5, 1.5);
    const QRectF thumbRect(thumbX - half, centreY - thumb.height() / 2, thumb.width(), thumb.height());
    const QImage image = thumbImage(state());
    if (!image.isNull()) {
        painter.drawImage(thumbRect, image);
        return;
    }
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.drawEllipse(thumbRect);
}

}  // namespace varnoli::ui
