#pragma once

#include <QColor>

namespace varnoli {

// The library's palette. Each colour is made on its first read and shared
// from then on.
struct AppColor {
    AppColor() = delete;

    static const QColor& white();
    static const QColor& black();
    // Tints of buttons and the mini-player bar, selected rows and chips, the progress ring.
    static const QColor& accent();
    // Background of a selected chip.
    static const QColor& accentLight();
    static const QColor& textPrimary();
    static const QColor& textSecondary();
    // Screens and the mini-player bar.
    static const QColor& background();
    // Layer shadow of cards and rows.
    static const QColor& shadow();
    // Border of an unselected chip.
    static const QColor& border();
    // An action button while it is disabled.
    static const QColor& inactiveFill();
    // Title of a button in its normal state.
    static const QColor& inactiveText();
};

}  // namespace varnoli
