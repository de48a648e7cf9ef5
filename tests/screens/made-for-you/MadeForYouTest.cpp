/*
 * Opens the made-for-you screen through a pushed value and checks its chip header and song list.
 * It covers three chips with the first selected and highlighted, chip sizes taken from the
 * measured text, and twenty-two song rows. It then checks selecting another chip, the first chip
 * selected again after coming back, and back leaving only the host screen.
 */
#include "../DiscoveryListTest.h"

#include "common/AppColor.h"
#include "common/SongsCell.h"
#include "screens/made-for-you/MadeForYouVC.h"
#include "screens/made-for-you/cells/ChipCell.h"
#include "ui/InstantAnimator.h"
#include "ui/Label.h"
#include "ui/TextMeasurer.h"

namespace varnoli::test {
namespace {

class MadeForYouTest : public DiscoveryListTest {
protected:
    // Returns null when the header has no chip cell at that item.
    ChipCell* chip(MadeForYouVC& screen, int item) {
        return qobject_cast<ChipCell*>(screen.headerCollectionView->cellForItem({0, item}));
    }
};

TEST_F(MadeForYouTest, ShowsItsChipsWithArtistSelectedOverTwentyTwoSongRows) {
    push(MadeForYouVCValues{});
    auto* screen = shownOnTop<MadeForYouVC>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->titleLabel->text(), QStringLiteral("Made for You"));

    QStringList chips;
    for (int item = 0; item < 3; ++item) {
        ASSERT_NE(chip(*screen, item), nullptr);
        chips << chip(*screen, item)->titleLabel->text();
    }
    EXPECT_EQ(chips, (QStringList{"Artist", "Songs", "Album"}));
    EXPECT_TRUE(chip(*screen, 0)->isSelected());
    EXPECT_EQ(chip(*screen, 0)->backgroundColor(), AppColor::accentLight());
    EXPECT_EQ(chip(*screen, 1)->backgroundColor(), AppColor::white());

    const double artistWidth = ui::TextMeasurer::current()
                                   .measure(QStringLiteral("Artist"), ChipCell::measuringFont(), 0, 1)
                                   .width();
    // A chip is its measured title width plus 32 wide, and 30 high.
    EXPECT_EQ(itemSize(*screen->headerCollectionView, {0, 0}), QSizeF(artistWidth + 32, 30));

    EXPECT_EQ(screen->collectionView->numberOfItems(0), 22);
    EXPECT_NE(qobject_cast<SongsCell*>(screen->collectionView->cellForItem({0, 0})), nullptr);
    EXPECT_EQ(itemSize(*screen->collectionView, {0, 0}), QSizeF(375 - 32, 64));

    // Both the view's selection and the adapter's handler are called, as a tap would do.
    screen->headerCollectionView->selectItem({0, 1}, false, ui::ScrollPosition::None);
    screen->adaptar->didSelectItem(*screen->headerCollectionView, {0, 1});
    // Runs any started animation to its end at once.
    dynamic_cast<ui::InstantAnimator&>(ui::Animator::current()).advance(std::chrono::seconds(1));
    EXPECT_TRUE(chip(*screen, 1)->isSelected());
    EXPECT_FALSE(chip(*screen, 0)->isSelected());
    // The song list keeps its 22 rows for the new chip.
    EXPECT_EQ(screen->collectionView->numberOfItems(0), 22);

    coordinator->gotoSearch();
    coordinator->pop(false);
    EXPECT_TRUE(chip(*screen, 0)->isSelected()) << "each appearance selects the first chip again";

    screen->onBackPressed();
    EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*>{hostScreen});
}

}  // namespace
}  // namespace varnoli::test
