#include "WindowInput.h"

#include <QTest>
#include <QWindow>

namespace varnoli::test {

namespace {

constexpr int kDragSteps = 4;

QPoint inWindow(QWidget* widget, QPointF at) {
    return widget->mapTo(widget->window(), at).toPoint();
}

}  // namespace

void clickInWindow(QWidget* widget, std::optional<QPointF> at) {
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      inWindow(widget, at.value_or(QRectF(widget->rect()).center())));
}

void dragInWindow(QWidget* widget, QPointF from, QPointF to) {
    QWindow* window = widget->window()->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inWindow(widget, from));
    for (int step = 1; step <= kDragSteps; ++step) {
        QTest::mouseMove(window, inWindow(widget, from + (to - from) * (double(step) / kDragSteps)));
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow(widget, to));
}

}  // namespace varnoli::test
