#pragma once

#include <QSizeF>

namespace varnoli::ui {

// The logical size of the library's window, in points. Layout code reads it
// where a phone app reads its main screen; a host sets it from its window and
// tests pin it.
class Screen {
public:
    static constexpr QSizeF defaultSize{375.0, 812.0};

    static double width() { return size().width(); }
    static double height() { return size().height(); }
    static QSizeF size();
    static void setSize(QSizeF size);
};

}  // namespace varnoli::ui
