/*
 * Checks the flow layout's placement of items, headers and footers by calling layoutFlow on
 * hand-built sections and comparing each frame with arithmetic worked out beside it. Lines fill up
 * to the width left by the insets. Spare space is spread between items, a lone item is centred,
 * and each item is centred across its line's height. A parameterised grid covers several column
 * counts and screen widths, and the result is then queried by index path, by rectangle and out of
 * range.
 */
#include "ui/FlowLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varnoli::ui {
namespace {

// Both spacings default to 10 and the inset to none.
FlowSection section(std::vector<QSizeF> sizes, double line = 10, double interitem = 10,
                    EdgeInsets inset = {}) {
    FlowSection result;
    result.itemSizes = std::move(sizes);
    result.minimumLineSpacing = line;
    result.minimumInteritemSpacing = interitem;
    result.inset = inset;
    return result;
}

FlowLayoutResult layOut(QSizeF viewport, std::vector<FlowSection> sections,
                        ScrollDirection direction = ScrollDirection::Vertical) {
    return layoutFlow(FlowLayoutInput{direction, viewport, std::move(sections)});
}

// A tolerance is used because the grid widths, such as 73.75, come from division.
void expectRect(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

// The grids the screens use: a list with a 16-point content inset on each
// side and tiles as wide as the columns leave room for.
struct GridCase {
    int columns;
    double screenWidth;

    friend void PrintTo(const GridCase& c, std::ostream* os) {
        *os << c.columns << " columns at " << c.screenWidth;
    }
};

class GridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridTest, TilesFillEachLineEdgeToEdge) {
    const auto [columns, screenWidth] = GetParam();
    const double spacing = 16;
    // Takes 16 points of content inset off each side.
    const double contentWidth = screenWidth - 32;
    // For example, 4 columns at 375 give a content width of 343 and tiles (343 - 48) / 4 = 73.75
    // wide.
    const double tile = (contentWidth - spacing * (columns - 1)) / columns;
    const int items = columns * 3 + 1;  // three full lines and one lone tile
    const auto result = layOut({contentWidth, 600},
                               {section(std::vector<QSizeF>(items, QSizeF(tile, tile * 1.3)), 12, spacing)});

    for (int i = 0; i < items - 1; ++i) {
        const int line = i / columns, column = i % columns;
        // Full lines start at x 0, one tile plus spacing apart, and each line is one tile height
        // plus 12 below the last.
        expectRect(*result.itemFrame({0, i}),
                   QRectF(column * (tile + spacing), line * (tile * 1.3 + 12), tile, tile * 1.3));
    }
    // A line holding a single item centres it.
    expectRect(*result.itemFrame({0, items - 1}),
               QRectF((contentWidth - tile) / 2, 3 * (tile * 1.3 + 12), tile, tile * 1.3));
    // Four lines with three line gaps between them.
    EXPECT_NEAR(result.contentSize().height(), 4 * tile * 1.3 + 3 * 12, 1e-9);
    EXPECT_DOUBLE_EQ(result.contentSize().width(), contentWidth);
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, GridTest,
                         ::testing::Values(GridCase{4, 320}, GridCase{4, 375}, GridCase{4, 414},
                                           GridCase{3, 320}, GridCase{3, 375}, GridCase{3, 414},
                                           GridCase{2, 320}, GridCase{2, 375}, GridCase{2, 414}),
                         [](const auto& testInfo) {
                             // This yields test names such as "4Columns375".
                             return std::to_string(testInfo.param.columns) + "Columns" +
                                    std::to_string(int(testInfo.param.screenWidth));
                         });

TEST(FlowLayoutTest, SpreadsAShortLineToBothEdgesAndCentresItemsAcrossTheLine) {
    // Three 100-wide items fit a 375 line; the last line holds two of them.
    const auto result =
        layOut({375, 800}, {section({{100, 50}, {100, 80}, {100, 50}, {100, 40}, {100, 40}}, 10, 10)});
    // The three items use 320 of the 375 points, and the spare 55 splits into two gaps of 27.5,
    // placing them at 0, 137.5 and 275. The line is 80 high, so the 50-high items sit at y 15. The
    // second line begins at 80 + 10 = 90.
    expectRect(*result.itemFrame({0, 0}), QRectF(0, 15, 100, 50));
    expectRect(*result.itemFrame({0, 1}), QRectF(137.5, 0, 100, 80));
    expectRect(*result.itemFrame({0, 2}), QRectF(275, 15, 100, 50));
    expectRect(*result.itemFrame({0, 3}), QRectF(0, 90, 100, 40));
    expectRect(*result.itemFrame({0, 4}), QRectF(275, 90, 100, 40));
}

TEST(FlowLayoutTest, SectionsStackHeaderInsetLinesInsetAndFooter) {
    // The results show the first inset value is the top and the third the bottom: the header is
    // 30, so the first item starts at 30 + 16 = 46.
    FlowSection first = section({{343, 64}, {343, 64}}, 12, 12, {16, 0, 16, 0});
    first.headerSize = {375, 30};
    first.footerSize = {375, 20};
    FlowSection empty = section({}, 12, 12, {16, 0, 16, 0});
    empty.footerSize = {375, 20};
    const auto result = layOut({343, 700}, {first, empty});

    expectRect(result.headerFrame(0), QRectF(0, 0, 343, 30));
    expectRect(*result.itemFrame({0, 0}), QRectF(0, 46, 343, 64));
    // 46 + 64 + 12 = 122.
    expectRect(*result.itemFrame({0, 1}), QRectF(0, 122, 343, 64));
    // The footer spans the content width whatever width was asked for.
    expectRect(result.footerFrame(0), QRectF(0, 202, 343, 20));
    // An empty section keeps its insets.
    expectRect(result.footerFrame(1), QRectF(0, 254, 343, 20));
    EXPECT_TRUE(result.headerFrame(1).isEmpty());
    EXPECT_DOUBLE_EQ(result.contentSize().height(), 274);
}

TEST(FlowLayoutTest, SectionInsetsNarrowTheLine) {
    const auto result =
        layOut({375, 600}, {section({{100, 100}, {100, 100}, {100, 100}}, 0, 10, {0, 40, 0, 40})});
    // 295 points of line: two items fit; the third starts a new line, alone and centred.
    expectRect(*result.itemFrame({0, 0}), QRectF(40, 0, 100, 100));
    expectRect(*result.itemFrame({0, 1}), QRectF(235, 0, 100, 100));
    // 40 + (295 - 100) / 2 = 137.5.
    expectRect(*result.itemFrame({0, 2}), QRectF(137.5, 100, 100, 100));
}

TEST(FlowLayoutTest, AnItemTooWideForAnyLineGetsOneOfItsOwn) {
    const auto result = layOut({300, 600}, {section({{50, 20}, {400, 30}, {50, 20}})});
    // The 400-wide item cannot share a line, so each 50-wide item is alone and centred at (300 -
    // 50) / 2 = 125. Lines then stack at 0, 20 + 10 = 30 and 30 + 30 + 10 = 70.
    expectRect(*result.itemFrame({0, 0}), QRectF(125, 0, 50, 20));
    expectRect(*result.itemFrame({0, 1}), QRectF(0, 30, 400, 30));
    expectRect(*result.itemFrame({0, 2}), QRectF(125, 70, 50, 20));
}

TEST(FlowLayoutTest, HorizontalFlowMakesColumnsCentredInTheHeight) {
    // A row of tiles: one tile per column in a 200-high strip with 16-point insets.
    FlowSection tiles = section({{104, 136}, {104, 136}, {104, 136}}, 16, 16, EdgeInsets::all(16));
    const auto result = layOut({375, 200}, {tiles}, ScrollDirection::Horizontal);
    // The height left is 200 - 32 = 168. Two 136-high tiles cannot stack in it, so each column
    // holds one, centred at 16 + (168 - 136) / 2 = 32.
    expectRect(*result.itemFrame({0, 0}), QRectF(16, 32, 104, 136));
    expectRect(*result.itemFrame({0, 1}), QRectF(136, 32, 104, 136));
    expectRect(*result.itemFrame({0, 2}), QRectF(256, 32, 104, 136));
    // 256 + 104 + 16 of right inset = 376, while the height stays at the viewport's 200.
    EXPECT_DOUBLE_EQ(result.contentSize().width(), 376);
    EXPECT_DOUBLE_EQ(result.contentSize().height(), 200);
}

TEST(FlowLayoutTest, ElementsInARectAreThoseThatMeetIt) {
    FlowSection rows = section(std::vector<QSizeF>(1000, QSizeF(343, 64)), 12, 12);
    rows.footerSize = {343, 20};
    const auto result = layOut({343, 700}, {rows});

    // Rows 10 to 13 meet [760, 1060); a row ending exactly at the top edge does not.
    const auto found = result.elementsIn(QRectF(0, 760, 343, 300));
    std::vector<int> items;
    for (const FlowElement& element : found) {
        items.push_back(element.indexPath.item);
    }
    EXPECT_EQ(items, (std::vector<int>{10, 11, 12, 13}));

    // The content ends with the last row (75924 to 75988) followed directly by the 20-point
    // footer, so the last 30 points meet just those two, with the footer listed last.
    const auto tail = result.elementsIn(QRectF(0, result.contentSize().height() - 30, 343, 30));
    ASSERT_EQ(tail.size(), 2u);
    EXPECT_EQ(tail.back().kind, FlowElement::Kind::Footer);
}

TEST(FlowLayoutTest, AZeroSizeItemIsStillListedWhereItLies) {
    const auto result = layOut({343, 700}, {section({{343, 100}, {0, 0}, {343, 100}}, 16, 16)});
    // It is centred across the 343 width, at 343 / 2, and placed below the first item plus 16 of
    // line spacing.
    expectRect(*result.itemFrame({0, 1}), QRectF(171.5, 116, 0, 0));
    bool listed = false;
    // A zero-size frame has no area, yet the query must still return it.
    for (const FlowElement& element : result.elementsIn(QRectF(0, 0, 343, 700))) {
        listed = listed || element.indexPath.item == 1;
    }
    EXPECT_TRUE(listed);
}

TEST(FlowLayoutTest, OutOfRangeQueriesAnswerNothing) {
    const auto result = layOut({343, 700}, {section({{10, 10}})});
    // An item past the end, a missing section and a negative section all give no frame, and a
    // missing section counts 0 items.
    EXPECT_FALSE(result.itemFrame({0, 1}).has_value());
    EXPECT_FALSE(result.itemFrame({1, 0}).has_value());
    EXPECT_FALSE(result.itemFrame({-1, 0}).has_value());
    EXPECT_EQ(result.numberOfItems(3), 0);
}

}  // namespace
}  // namespace varnoli::ui
