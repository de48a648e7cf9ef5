/*
 * Holds a bar button's image, tint, enabled flag and action. Changing the image, tint or enabled
 * flag emits changed, and trigger runs the action only when the button is enabled and an action is
 * set.
 */
#include "ui/BarButtonItem.h"

namespace varnoli::ui {

BarButtonItem::BarButtonItem(const QImage& image, std::function<void()> action, QObject* parent)
    : QObject(parent), image_(image), action_(std::move(action)) {}

void BarButtonItem::setImage(const QImage& image) {
    image_ = image;
    emit changed();
}

void BarButtonItem::setTintColor(const QColor& color) {
    tint_ = color;
    emit changed();
}

void BarButtonItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    emit changed();
}

void BarButtonItem::trigger() {
    if (enabled_ && action_) {
        action_();
    }
}

}  // namespace varnoli::ui
