/*
 * Parameterised checks of the spinner's colour helpers and geometry. `rgbToCMYK` is compared with
 * worked ink splits. `applyTint` is checked for which style and colour each tint gives. The radius
 * is checked against frame size in both directions. Each case struct carries a name, and its
 * `PrintTo` prints only that name.
 */
#include "UiTest.h"

#include "ui/ActivityIndicator.h"
#include "ui/Cmyk.h"

namespace varnoli::ui::activity_indicator_test {

struct Inks {
    const char* name;
    double red, green, blue;
    Cmyk expected;

    // GoogleTest calls `PrintTo` to show a parameter, so failures name the case instead of dumping
    // its fields.
    friend void PrintTo(const Inks& c, std::ostream* os) { *os << c.name; }
};

class CmykTest : public ::testing::TestWithParam<Inks> {};

TEST_P(CmykTest, SplitsAColourIntoItsInks) {
    const Inks& inks = GetParam();
    // The expected inks fit K = 1 - max(r, g, b) with each ink = (1 - channel - K) / (1 - K). For
    // darkRed, K is 0.5 and magenta is (1 - 0 - 0.5) / 0.5 = 1. For black, 1 - K is zero and all
    // three inks are expected at 0.
    const Cmyk cmyk = rgbToCMYK(inks.red, inks.green, inks.blue);
    // The 1e-12 tolerance allows floating-point rounding only, so the formula must be exact.
    EXPECT_NEAR(cmyk.cyan, inks.expected.cyan, 1e-12);
    EXPECT_NEAR(cmyk.magenta, inks.expected.magenta, 1e-12);
    EXPECT_NEAR(cmyk.yellow, inks.expected.yellow, 1e-12);
    EXPECT_NEAR(cmyk.key, inks.expected.key, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Colours, CmykTest,
                         ::testing::Values(Inks{"black", 0, 0, 0, {0, 0, 0, 1}},
                                           Inks{"white", 1, 1, 1, {0, 0, 0, 0}},
                                           Inks{"red", 1, 0, 0, {0, 1, 1, 0}},
                                           Inks{"darkRed", 0.5, 0, 0, {0, 1, 1, 0.5}},
                                           Inks{"accent", 1.0, 0.341, 0.341, {0, 0.659, 0.659, 0}},
                                           Inks{"grey", 0.25, 0.25, 0.25, {0, 0, 0, 0.75}}),
                         test::CaseName());

struct Tint {
    const char* name;
    QColor color;
    ActivityIndicator::Style style;

    friend void PrintTo(const Tint& c, std::ostream* os) { *os << c.name; }
};

class ApplyTintTest : public test::UiTest, public ::testing::WithParamInterface<Tint> {};

TEST_P(ApplyTintTest, ADarkTintMakesAGreySpinnerAndALightOneAWhite) {
    ActivityIndicator spinner;
    spinner.applyTint(GetParam().color);
    // The spinner's colour follows its style: Gray gives `Qt::gray` and White gives `Qt::white`.
    // The tint itself must be kept unchanged.
    EXPECT_EQ(spinner.style(), GetParam().style);
    EXPECT_EQ(spinner.color(),
              GetParam().style == ActivityIndicator::Style::Gray ? QColor(Qt::gray) : QColor(Qt::white));
    EXPECT_EQ(spinner.tintColor(), GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(
    Tints, ApplyTintTest,
    ::testing::Values(Tint{"black", QColor(Qt::black), ActivityIndicator::Style::Gray},
                      Tint{"white", QColor(Qt::white), ActivityIndicator::Style::White},
                      Tint{"halfRed", QColor::fromRgbF(0.5, 0, 0), ActivityIndicator::Style::White},
                      Tint{"darkGrey", QColor::fromRgbF(0.4, 0.4, 0.4), ActivityIndicator::Style::Gray},
                      Tint{"darkBlue", QColor::fromRgbF(0.1, 0.2, 0.45), ActivityIndicator::Style::Gray}),
    test::CaseName());

class ActivityIndicatorTest : public test::UiTest {};

// A 36×20 frame gives radius 18, half the width with the height ignored. Setting radius 14 then
// makes a 28×28 square at the same origin (5, 7).
TEST_F(ActivityIndicatorTest, ASpinnersRadiusIsHalfItsWidthAndSettingItSquaresTheFrame) {
    ActivityIndicator spinner;
    EXPECT_EQ(spinner.radius(), 10);  // a fresh spinner is 20 points square
    spinner.setFrame(QRectF(5, 7, 36, 20));
    EXPECT_EQ(spinner.radius(), 18);
    spinner.setRadius(14);
    EXPECT_EQ(spinner.frame(), QRectF(5, 7, 28, 28));
}

}  // namespace varnoli::ui::activity_indicator_test
