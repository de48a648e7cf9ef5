/*
 * Paints a pill-shaped track with a white knob at the end matching its state, and flips that state
 * on each tap.
 */
#include "ui/Switch.h"

#include <QPainter>

namespace varnoli::ui {

Switch::Switch(QWidget* parent) : Control(parent) {
    // Starts at the same 51 by 31 size that sizeThatFits reports.
    setFrame(QRectF(0, 0, 51, 31));
}

void Switch::setOn(bool on) {
    on_ = on;
    update();
}

void Switch::setOnTintColor(const QColor& color) {
    onTint_ = color;
    update();
}

void Switch::touchUpInside() {
    setOn(!on_);
    sendActions(Event::ValueChanged);
}

void Switch::draw(QPainter& painter) {
    const QRectF track = bounds().adjusted(1, 1, -1, -1);
    const double radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on_ ? onTint_ : QColor(229, 229, 234));
    painter.drawRoundedRect(track, radius, radius);
    const double knob = track.height() - 4;
    // In 51 by 31 bounds the track is 49 by 29 and the knob is 25, so x is 3 when off and 23 when
    // on.
    const double x = on_ ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}

}  // namespace varnoli::ui
