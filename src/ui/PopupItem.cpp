/*
 * Holds what a popup bar shows and emits changed after every setter. It also emits changed when
 * one of its bar button items reports a change.
 */
#include "ui/PopupItem.h"

#include <algorithm>

namespace varnoli::ui {

void PopupItem::setTitle(const QString& title) {
    title_ = title;
    emit changed();
}

void PopupItem::setSubtitle(const QString& subtitle) {
    subtitle_ = subtitle;
    emit changed();
}

void PopupItem::setImage(const QImage& image) {
    image_ = image;
    emit changed();
}

void PopupItem::setProgress(double progress) {
    // Progress outside 0 to 1 is clamped, so 1.4 becomes 1.
    progress_ = std::clamp(progress, 0.0, 1.0);
    emit changed();
}

QList<BarButtonItem*> PopupItem::barButtonItems() const {
    QList<BarButtonItem*> items;
    // Items are held weakly, and destroyed ones drop out of the returned list.
    for (const auto& item : items_) {
        if (item != nullptr) {
            items << item;
        }
    }
    return items;
}

void PopupItem::setBarButtonItems(const QList<BarButtonItem*>& items) {
    for (const auto& item : items_) {
        if (item != nullptr) {
            // Old items are disconnected first, so a replaced item no longer triggers changed.
            disconnect(item, nullptr, this, nullptr);
        }
    }
    items_.clear();
    for (BarButtonItem* item : items) {
        items_ << item;
        connect(item, &BarButtonItem::changed, this, &PopupItem::changed);
    }
    emit changed();
}

}  // namespace varnoli::ui
