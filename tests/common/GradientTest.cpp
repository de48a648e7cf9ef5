/*
 * Checks the gradient presets: each numbered preset's two colours, stops, direction and transform,
 * and that first colours are distinct across all presets. It also checks that randomGradient hands
 * back a new layer each time and draws from every preset.
 */
#include "common/Gradient.h"

#include <gtest/gtest.h>

#include <QSet>

namespace varnoli {
namespace {

void expectColour(const QColor& actual, double red, double green, double blue, double alpha) {
    // Within half of a colour's 16-bit step.
    const double step = 0.5 / 65535 + 1e-9;
    EXPECT_NEAR(actual.redF(), red, step);
    EXPECT_NEAR(actual.greenF(), green, step);
    EXPECT_NEAR(actual.blueF(), blue, step);
    EXPECT_NEAR(actual.alphaF(), alpha, step);
}

TEST(Gradient, APresetIsADiagonalBandFromAnOpaqueColourToATranslucentOne) {
    // Presets are numbered from 1 up to presetCount, both ends included.
    const auto first = Gradient::gradient(1);
    ASSERT_EQ(first->colors().size(), 2);
    expectColour(first->colors()[0], 0.201, 0.875, 0.43, 1);
    expectColour(first->colors()[1], 0.114, 0.174, 0.488, 0.7);
    EXPECT_EQ(first->locations(), (QList<double>{0, 1}));
    EXPECT_EQ(first->startPoint(), QPointF(0.25, 0.5));
    EXPECT_EQ(first->endPoint(), QPointF(0.75, 0.5));
    EXPECT_EQ(first->transform(), QTransform(1, 1, -1, 7.47, 0.5, -3.74));
    // The layer's frame is left null here.
    EXPECT_TRUE(first->frame().isNull());

    const auto last = Gradient::gradient(Gradient::presetCount);
    expectColour(last->colors()[0], 0.945, 0.396, 0.133, 1);
    expectColour(last->colors()[1], 0.17, 0.185, 0.262, 0.7);
}

// Only first colours need to be unique: presets 1 and 5 share their second colour, as do 8, 10 and
// 12.
TEST(Gradient, EveryPresetHasItsOwnFirstColourWhileSomeShareTheirSecond) {
    QSet<QRgb> firsts;
    for (int number = 1; number <= Gradient::presetCount; ++number) {
        const auto layer = Gradient::gradient(number);
        // Compared as packed rgba values so the set can hold them.
        firsts.insert(layer->colors()[0].rgba());
        EXPECT_EQ(layer->colors()[0].alphaF(), 1) << number;
    }
    EXPECT_EQ(firsts.size(), Gradient::presetCount);
    const auto second = [](int number) { return Gradient::gradient(number)->colors()[1]; };
    EXPECT_EQ(second(1), second(5));
    EXPECT_EQ(second(8), second(10));
    EXPECT_EQ(second(8), second(12));
}

TEST(Gradient, ARandomPresetIsANewLayerAndEveryPresetComesUp) {
    QList<QList<QColor>> presets;
    for (int number = 1; number <= Gradient::presetCount; ++number) {
        presets << Gradient::gradient(number)->colors();
    }
    QSet<qsizetype> seen;
    std::shared_ptr<ui::GradientLayer> previous;
    // Missing one of twelve in 1,000 draws happens less than once in 10^36 runs.
    for (int draw = 0; draw < 1000 && seen.size() < Gradient::presetCount; ++draw) {
        const auto layer = Gradient::randomGradient();
        // Each draw must be a different layer object from the one before, not a shared instance.
        EXPECT_NE(layer, previous);
        // The colour list identifies which preset was drawn, which works because no two presets
        // share a first colour.
        const qsizetype index = presets.indexOf(layer->colors());
        ASSERT_NE(index, -1);
        seen.insert(index);
        previous = layer;
    }
    EXPECT_EQ(seen.size(), Gradient::presetCount);
}

}  // namespace
}  // namespace varnoli
