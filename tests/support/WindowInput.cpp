#include "WindowInput.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace varnoli::test {

namespace {

QWindow* windowOf(const QWidget& widget) {
    QWindow* window = widget.window()->windowHandle();
    if (window == nullptr) {
        ADD_FAILURE() << "input for a widget that is not in a shown window";
    }
    return window;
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
    QWindow* window = windowOf(target);
    if (window == nullptr) {
        return;
    }
    const QPoint inWindow = target.mapTo(target.window(), at.toPoint());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
}

void typeText(const QWidget& inWindow, const QString& text) {
    QWindow* handle = windowOf(inWindow);
    if (handle == nullptr) {
        return;
    }
    for (const QChar c : text) {
        QTest::keyClick(handle, c.toLatin1());
    }
}

void pressKey(const QWidget& inWindow, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWindow* handle = windowOf(inWindow)) {
        QTest::keyClick(handle, key, modifiers);
    }
}

}  // namespace varnoli::test
