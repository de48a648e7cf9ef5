/*
 * Maps widget-relative points into window coordinates and sends QTest mouse and key events to the
 * widget's top-level QWindow, so Qt routes them as it does real input. Each call first looks up
 * that window. When the widget has no native window, the call adds a test failure and sends
 * nothing.
 */
#include "WindowInput.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace varnoli::test {

namespace {

// These are the moves between press and release. With 4 steps, a drag from (0,0) to (40,0) moves
// through 10, 20, 30 and 40.
constexpr int kDragSteps = 4;

QWindow* windowOf(const QWidget& widget) {
    QWindow* window = widget.window()->windowHandle();
    if (window == nullptr) {
        ADD_FAILURE() << "input for a widget that is not in a shown window";
    }
    return window;
}

QPoint inWindow(const QWidget& target, QPointF at) {
    // Rounds to whole pixels, because the QTest calls used here take integer positions.
    return target.mapTo(target.window(), at).toPoint();
}

}  // namespace

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void click(const QWidget& target) {
    click(target, QRectF(target.rect()).center());
}

void click(const QWidget& target, QPointF at) {
    if (QWindow* window = windowOf(target)) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow(target, at));
    }
}

void drag(const QWidget& target, QPointF from, QPointF to) {
    QWindow* window = windowOf(target);
    if (window == nullptr) {
        return;
    }
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inWindow(target, from));
    for (int step = 1; step <= kDragSteps; ++step) {
        QTest::mouseMove(window, inWindow(target, from + (to - from) * (double(step) / kDragSteps)));
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow(target, to));
}

void typeText(const QWidget& inWindow, const QString& text) {
    if (QWindow* window = windowOf(inWindow)) {
        for (const QChar c : text) {
            QTest::keyClick(window, c.toLatin1());
        }
    }
}

void pressKey(const QWidget& inWindow, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWindow* window = windowOf(inWindow)) {
        QTest::keyClick(window, key, modifiers);
    }
}

}  // namespace varnoli::test
