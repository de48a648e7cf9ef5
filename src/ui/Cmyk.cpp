/*
 * Converts RGB to CMYK: key takes the darkest share, and the other inks are rescaled by what
 * remains.
 */
#include "ui/Cmyk.h"

#include <algorithm>

namespace varnoli::ui {

Cmyk rgbToCMYK(double red, double green, double blue) {
    // Black returns early, because a key of 1 would divide by zero below.
    if (red == 0 && green == 0 && blue == 0) {
        return {0, 0, 0, 1};
    }
    const double key = std::min({1 - red, 1 - green, 1 - blue});
    const auto ink = [key](double component) { return (1 - component - key) / (1 - key); };
    return {ink(red), ink(green), ink(blue), key};
}

}  // namespace varnoli::ui
