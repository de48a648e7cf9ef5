/*
 * Keeps the control's own selected and highlighted flags, combines them with QWidget's enabled
 * flag into a state bitmask, and turns left-button mouse input into highlight changes. A release
 * that ends inside calls touchUpInside, which by default runs the actions registered for
 * TouchUpInside in the order they were added. While disabled, the control swallows pointer events.
 */
#include "ui/Control.h"

#include <QMouseEvent>

namespace varnoli::ui {

Control::Control(QWidget* parent) : View(parent) {}

void Control::setSelected(bool selected) {
    selected_ = selected;
    update();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    update();
}

// Example: highlighted and selected gives 0x1 | 0x4 = 5; adding disabled gives 7.
int Control::state() const {
    int state = Normal;
    if (highlighted_) {
        state |= Highlighted;
    }
    if (!isEnabled()) {
        state |= Disabled;
    }
    if (selected_) {
        state |= Selected;
    }
    return state;
}

void Control::addAction(Event event, std::function<void()> action) {
    actions_[event].push_back(std::move(action));
}

void Control::sendActions(Event event) {
    const auto it = actions_.find(event);
    // With no action ever added for this event there is nothing to run.
    if (it == actions_.end()) {
        return;
    }
    // An action may add actions or delete this control; run a copy.
    const auto actions = it->second;
    for (const auto& action : actions) {
        action();
    }
}

bool Control::event(QEvent* event) {
    // A disabled control still takes its touches, so they do nothing rather
    // than fall through to what lies behind it.
    const bool pointer = event->type() == QEvent::MouseButtonPress ||
                         event->type() == QEvent::MouseButtonRelease ||
                         event->type() == QEvent::MouseButtonDblClick;
    // With user interaction off, the event goes to View::event unchanged.
    if (pointer && !isEnabled() && isUserInteractionEnabled()) {
        event->accept();
        return true;
    }
    return View::event(event);
}

void Control::mousePressEvent(QMouseEvent* event) {
    // Ignoring the event lets Qt pass the press on to the parent widget.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setHighlighted(true);
    event->accept();
}

void Control::mouseMoveEvent(QMouseEvent* event) {
    setHighlighted(pointInside(event->position()));
}

void Control::mouseReleaseEvent(QMouseEvent* event) {
    // The highlight must still be set from the drag as well as the release point lying inside, so
    // a release with no earlier left press sends nothing.
    const bool inside = highlighted_ && pointInside(event->position());
    setHighlighted(false);
    if (inside && isEnabled()) {
        touchUpInside();
    }
}

void Control::changeEvent(QEvent* event) {
    View::changeEvent(event);
    // state() reads isEnabled(), so a change of the enabled flag needs a repaint.
    if (event->type() == QEvent::EnabledChange) {
        update();
    }
}

}  // namespace varnoli::ui
