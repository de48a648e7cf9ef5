#include "ui/TapGesture.h"

#include "ui/View.h"

#include <QLineF>
#include <QMouseEvent>

namespace varnoli::ui {

TapGesture::TapGesture(std::function<void()> action) : action_(std::move(action)) {}

void TapGesture::attach(View* view) {
    if (view_ != nullptr) {
        view_->removeEventFilter(this);
    }
    view_ = view;
    setParent(view);
    view->installEventFilter(this);
}

bool TapGesture::eventFilter(QObject* watched, QEvent* event) {
    // The parent, not view_: a view being destroyed still sends leave events
    // while it is no longer a View, and view_ would be read as one.
    if (watched != parent()) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !view_->takesTouches()) {
                return false;
            }
            pressedAt_ = mouse->globalPosition();
            // The touch is the gesture's now; what lies behind the view does not see it.
            return true;
        }
        case QEvent::MouseMove:
            return pressedAt_.has_value();
        case QEvent::MouseButtonRelease: {
            if (!pressedAt_) {
                return false;
            }
            const QPointF pressedAt = *std::exchange(pressedAt_, std::nullopt);
            const QPointF releasedAt = static_cast<QMouseEvent*>(event)->globalPosition();
            if (QLineF(pressedAt, releasedAt).length() <= kSlop && action_) {
                action_();
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace varnoli::ui
