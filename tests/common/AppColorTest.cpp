/*
 * Pins each named palette colour to its red, green, blue and alpha fractions, and checks that
 * white and black equal Qt's own colours.
 */
#include "common/AppColor.h"

#include <gtest/gtest.h>

namespace varnoli {
namespace {

TEST(AppColor, HasThePalettesComponentsExactly) {
    const struct {
        const char* name;
        const QColor& color;
        double red, green, blue, alpha;
    } palette[] = {
        {"white", AppColor::white(), 1, 1, 1, 1},
        {"black", AppColor::black(), 0, 0, 0, 1},
        {"accent", AppColor::accent(), 1.0, 0.341, 0.341, 1},
        {"accentLight", AppColor::accentLight(), 1.0, 0.933, 0.933, 1},
        {"textPrimary", AppColor::textPrimary(), 0.129, 0.129, 0.129, 1},
        {"textSecondary", AppColor::textSecondary(), 0.38, 0.38, 0.38, 1},
        {"background", AppColor::background(), 0.961, 0.969, 0.988, 1},
        {"shadow", AppColor::shadow(), 0, 0, 0, 0.05},
        {"border", AppColor::border(), 0.762, 0.762, 0.762, 1},
        {"inactiveFill", AppColor::inactiveFill(), 0.933, 0.933, 0.933, 1},
        {"inactiveText", AppColor::inactiveText(), 0.62, 0.62, 0.62, 1},
    };
    // Within half of a colour's 16-bit step: 0.341 passes, 87/255 does not.
    const double step = 0.5 / 65535 + 1e-9;
    // Each channel is checked on its own and tagged with the colour's name, so a failure shows
    // which entry and channel drifted.
    for (const auto& [name, color, red, green, blue, alpha] : palette) {
        EXPECT_NEAR(color.redF(), red, step) << name;
        EXPECT_NEAR(color.greenF(), green, step) << name;
        EXPECT_NEAR(color.blueF(), blue, step) << name;
        EXPECT_NEAR(color.alphaF(), alpha, step) << name;
    }
    // Matching components alone is not enough here: QColor equality also compares the colour spec
    // and the exact stored values.
    EXPECT_EQ(AppColor::white(), QColor(Qt::white));
    EXPECT_EQ(AppColor::black(), QColor(Qt::black));
}

}  // namespace
}  // namespace varnoli
