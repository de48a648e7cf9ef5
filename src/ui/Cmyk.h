#pragma once

namespace varnoli::ui {

// A colour as the four process inks, each from 0 to 1.
struct Cmyk {
    double cyan = 0;
    double magenta = 0;
    double yellow = 0;
    double key = 0;

    friend bool operator==(const Cmyk&, const Cmyk&) = default;
};

// The inks of a colour given by its red, green and blue components from 0 to 1.
// Black is all key.
Cmyk rgbToCMYK(double red, double green, double blue);

}  // namespace varnoli::ui
