#pragma once

#include <QColor>

namespace varnoli::ui {

// The platform's named colours that views and layers default to.
struct SystemColor {
    SystemColor() = delete;

    // Two thirds white, opaque.
    static QColor lightGray() { return QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3); }
};

}  // namespace varnoli::ui
