#pragma once

#include <QPointF>
#include <QString>

class QWidget;

namespace varnoli::test {

// A user at the window: input goes through the window system, so Qt picks the
// widget under the pointer, moves focus on clicks and sends keys to the
// focused widget, as it does for real input. A hidden or covered widget
// misses it. Points are in the target's coordinates.

// Shows `window` (a top-level widget) and waits until it is the active
// window, so clicks can give focus; returns whether it became active.
[[nodiscard]] bool showActive(QWidget& window);

// A left click at `at` of `target` (its centre by default), delivered to
// whatever lies topmost there in its window.
void click(const QWidget& target);
void click(const QWidget& target, QPointF at);
// A press at `from`, a few moves and a release at `to`.
void drag(const QWidget& target, QPointF from, QPointF to);

// Types `text` (plain ASCII), a key at a time, into the focused widget of
// the window that holds `inWindow`.
void typeText(const QWidget& inWindow, const QString& text);
// One key press and release, into the focused widget of the window that holds `inWindow`.
void pressKey(const QWidget& inWindow, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace varnoli::test
