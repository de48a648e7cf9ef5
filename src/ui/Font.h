#pragma once

#include <QFont>

namespace varnoli::ui {

// The system font at a size in points and a weight, as screens ask for it.
struct Font {
    enum class Weight { Regular, Medium, Semibold, Bold };

    double size = 17.0;
    Weight weight = Weight::Regular;

    static Font system(double size, Weight weight = Weight::Regular) { return {size, weight}; }

    Font scaled(double factor) const { return {size * factor, weight}; }
    QFont toQFont() const;

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace varnoli::ui
