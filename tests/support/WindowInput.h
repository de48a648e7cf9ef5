#pragma once

#include <QPointF>
#include <QWidget>

#include <optional>

namespace varnoli::test {

// Input as the user gives it: delivered to the shown window that holds the
// widget, which finds the widget under the point. A hidden or covered
// widget misses it. Points are in the widget's coordinates.

// A click, at the widget's centre by default.
void clickInWindow(QWidget* widget, std::optional<QPointF> at = std::nullopt);
// A press at `from`, a few moves and a release at `to`.
void dragInWindow(QWidget* widget, QPointF from, QPointF to);

}  // namespace varnoli::test
