#include "ui/MinimumHitArea.h"

#include "ui/Button.h"

#include <QApplication>
#include <QMouseEvent>

namespace varnoli::ui {

namespace {

// The button whose margin holds `global`, in front of the widget Qt sends the
// press to, at some level between the window and that widget.
Button* buttonWithMarginAt(QWidget* window, QPointF global) {
    QWidget* chosen = window->childAt(window->mapFromGlobal(global).toPoint());
    QList<QWidget*> chain;
    for (QWidget* widget = chosen; widget != nullptr && widget != window; widget = widget->parentWidget()) {
        chain.prepend(widget);
    }
    chain.prepend(window);
    for (qsizetype level = 0; level < chain.size(); ++level) {
        const QObject* branch = level + 1 < chain.size() ? chain[level + 1] : nullptr;
        const QObjectList& children = chain[level]->children();
        // Children are in stacking order, the topmost last.
        for (auto it = children.crbegin(); it != children.crend() && *it != branch; ++it) {
            auto* button = qobject_cast<Button*>(*it);
            if (button != nullptr && button->takesTouches() &&
                button->pointInside(button->mapFromGlobal(global))) {
                return button;
            }
        }
    }
    return nullptr;
}

}  // namespace

MinimumHitArea::MinimumHitArea() {
    qApp->installEventFilter(this);
}

MinimumHitArea::~MinimumHitArea() {
    qApp->removeEventFilter(this);
}

bool MinimumHitArea::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const bool rest = type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    if (forwarding_ || !(press || (rest && target_ != nullptr))) {
        return false;
    }
    // Only events on their way to a widget: the window's own handling of the
    // touch must go on as usual.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (press) {
        // Qt hands a press that a widget ignores on to its parent; every
        // delivery decides alike, from the window down.
        target_ = buttonWithMarginAt(widget->window(), mouse->globalPosition());
    }
    if (target_ == nullptr || widget == target_) {
        return false;
    }
    forward(mouse);
    if (type == QEvent::MouseButtonRelease) {
        target_ = nullptr;
    }
    return true;
}

void MinimumHitArea::forward(const QMouseEvent* mouse) {
    const QPointF global = mouse->globalPosition();
    QMouseEvent copy(mouse->type(), target_->mapFromGlobal(global), global, mouse->button(), mouse->buttons(),
                     mouse->modifiers());
    forwarding_ = true;
    QCoreApplication::sendEvent(target_, &copy);
    forwarding_ = false;
}

}  // namespace varnoli::ui
