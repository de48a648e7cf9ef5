/*
 * Tests PagerView laying out five 250×250 pages in a 375×300 frame with a zoom-out transformer.
 * Artwork serves as both data source and delegate. Artwork also records the page each deceleration
 * ends on, so the tests can see where a drag settles, as well as checking centring, how neighbours
 * shrink and fade, and scrollToItem's bounds.
 */
#include "UiTest.h"

#include "ui/ImageView.h"
#include "ui/PagerView.h"

#include <cmath>
#include <memory>

namespace varnoli::ui::pager_test {

// Five pages of artwork, as the player shows its queue.
class Artwork : public PagerViewDataSource, public PagerViewDelegate {
public:
    // Receives pager.currentIndex() each time a deceleration ends, in order.
    QList<int> restedOn;

    int numberOfItems(PagerView&) override { return 5; }
    CollectionViewCell* cellForItem(PagerView& pager, int index) override {
        // The static_cast relies on SetUp registering PagerViewCell under "cell".
        auto* page = static_cast<PagerViewCell*>(pager.dequeueReusableCell(QStringLiteral("cell"), index));
        page->imageView()->setImage(QImage(10, 10, QImage::Format_RGB32));
        return page;
    }
    void pagerViewDidEndDecelerating(PagerView& pager) override { restedOn << pager.currentIndex(); }
};

class PagerViewTest : public test::UiTest {
protected:
    void SetUp() override {
        pager.setFrame(QRectF(0, 0, 375, 300));
        pager.setItemSize(QSizeF(250, 250));
        pager.registerCell<PagerViewCell>(QStringLiteral("cell"));
        // As the first test shows, a neighbouring page ends up at alpha 0.6 and width scale 0.85.
        pager.setTransformer(PagerView::ZoomOutTransformer{0.6, 0.85});
        pager.setDataSource(&artwork);
        pager.setDelegate(&artwork);
        pager.show();
        pager.layoutIfNeeded();
    }

    Artwork artwork;
    PagerView pager;
};

TEST_F(PagerViewTest, TheCurrentPageIsCentredAndItsNeighboursShrinkAndFade) {
    CollectionViewCell* current = pager.cellForItem(0);
    ASSERT_NE(current, nullptr);
    // Centred: x = (375 - 250) / 2 = 62.5 and y = (300 - 250) / 2 = 25.
    EXPECT_EQ(current->frame(), QRectF(62.5, 25, 250, 250));
    EXPECT_DOUBLE_EQ(current->alpha(), 1);

    CollectionViewCell* next = pager.cellForItem(1);
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(next->frame().width(), 250 * 0.85, 1e-9);
    // One page width further on: 62.5 + 250 + 125 = 437.5.
    EXPECT_NEAR(next->frame().center().x(), 62.5 + 250 + 125, 1e-9);
    EXPECT_NEAR(next->alpha(), 0.6, 1e-9);
}

TEST_F(PagerViewTest, ADragMovesOnePageAndReportsWhereItRested) {
    // A leftward drag of 250 points, one item width, is expected to move exactly one page.
    test::drag(pager.collectionView()->viewport(), QPointF(300, 150), QPointF(50, 150));
    EXPECT_EQ(pager.currentIndex(), 1);
    EXPECT_EQ(artwork.restedOn, QList<int>{1});
    // 187.5 is the centre of the 375-point frame.
    EXPECT_EQ(pager.cellForItem(1)->frame().center().x(), 187.5);
}

TEST_F(PagerViewTest, ScrollingToAPageCentresItAndIgnoresPagesThatAreNotThere) {
    pager.scrollToItem(3, false);
    EXPECT_EQ(pager.currentIndex(), 3);
    EXPECT_EQ(pager.cellForItem(3)->frame().center().x(), 187.5);
    // Index 9 is beyond the five items, so the pager stays on page 3.
    pager.scrollToItem(9, false);
    EXPECT_EQ(pager.currentIndex(), 3);
}

}  // namespace varnoli::ui::pager_test
