/*
 * Defines each palette colour as its own instantiation of a template whose float arguments are the
 * red, green, blue and alpha components, so each colour's values sit in its function.
 */
#include "common/AppColor.h"

namespace varnoli {

namespace {

// One shared colour per set of components, made on its first read. The
// components are the palette's decimals exactly (0.341, not 87/255).
template <float red, float green, float blue, float alpha = 1.0f>
const QColor& sharedColor() {
    // A function-local static, so each distinct set of components gets one colour, initialised
    // once, thread-safely, on its first call.
    static const QColor color = QColor::fromRgbF(red, green, blue, alpha);
    return color;
}

}  // namespace

const QColor& AppColor::white() {
    return sharedColor<1.0f, 1.0f, 1.0f>();
}
const QColor& AppColor::black() {
    return sharedColor<0.0f, 0.0f, 0.0f>();
}
const QColor& AppColor::accent() {
    return sharedColor<1.0f, 0.341f, 0.341f>();
}
const QColor& AppColor::accentLight() {
    return sharedColor<1.0f, 0.933f, 0.933f>();
}
const QColor& AppColor::textPrimary() {
    return sharedColor<0.129f, 0.129f, 0.129f>();
}
const QColor& AppColor::textSecondary() {
    return sharedColor<0.38f, 0.38f, 0.38f>();
}
const QColor& AppColor::background() {
    return sharedColor<0.961f, 0.969f, 0.988f>();
}
const QColor& AppColor::shadow() {
    // Black at an alpha of 0.05, the only colour here that is not opaque.
    return sharedColor<0.0f, 0.0f, 0.0f, 0.05f>();
}
const QColor& AppColor::border() {
    return sharedColor<0.762f, 0.762f, 0.762f>();
}
const QColor& AppColor::inactiveFill() {
    return sharedColor<0.933f, 0.933f, 0.933f>();
}
const QColor& AppColor::inactiveText() {
    return sharedColor<0.62f, 0.62f, 0.62f>();
}

}  // namespace varnoli
