/*
 * Checks a podcast list screen that, with default values, shows six fixed blocks and loads
 * nothing. Even positions are tile rows and odd positions are empty video rows, each the window
 * width less 32 wide and 180 high, followed by a footer 20 high. open clears the recorded requests
 * before pushing, so the request check covers only this screen. blockAt scrolls a block into view
 * before fetching its cell.
 */
#include "../DiscoveryListTest.h"

#include "common/CommonFooter.h"
#include "common/TextKeys.h"
#include "common/section-rows/HomeSquareCell.h"
#include "common/section-rows/HomeTrendingVideoCell.h"
#include "screens/popular-podcast/PopularPodcastVC.h"
#include "ui/Label.h"

namespace varnoli::test {
namespace {

class PopularPodcastTest : public DiscoveryListTest {
protected:
    PopularPodcastVC& open() {
        provider.clearRequests();
        push(PopularPodcastVCValues{});
        auto* popular = shownOnTop<PopularPodcastVC>();
        EXPECT_NE(popular, nullptr);
        return *popular;
    }

    static ui::CollectionViewCell* blockAt(PopularPodcastVC& popular, int item) {
        popular.collectionView->scrollToItem({0, item}, ui::ScrollPosition::Top, false);
        popular.view()->layoutIfNeeded();
        return popular.collectionView->cellForItem({0, item});
    }
};

TEST_F(PopularPodcastTest, ShowsSixEmptyBlocksThatAlternateTilesAndVideosThenTheFooter) {
    PopularPodcastVC& popular = open();
    EXPECT_EQ(popular.titleLabel->text(), localized(ScreenTitleKey::popularPodcast));
    ASSERT_EQ(popular.collectionView->numberOfItems(0), 6);
    for (int item = 0; item < 6; ++item) {
        // At the 375 width used here, each block is 343 by 180.
        EXPECT_EQ(itemSize(*popular.collectionView, {0, item}), QSizeF(375 - 32, 180)) << item;
        ui::CollectionViewCell* block = blockAt(popular, item);
        if (item % 2 == 0) {
            EXPECT_NE(qobject_cast<HomeSquareCell*>(block), nullptr) << item;
            continue;
        }
        auto* videos = qobject_cast<HomeTrendingVideoCell*>(block);
        ASSERT_NE(videos, nullptr) << item;
        // Video blocks carry no title and no videos.
        EXPECT_EQ(videos->titleLabel->text(), "");
        EXPECT_EQ(videos->collectionView->numberOfItems(0), 0);
    }
    EXPECT_EQ(popular.adapter.referenceSizeForFooter(*popular.collectionView, 0), QSizeF(375, 20));
    EXPECT_EQ(popular.adapter.minimumLineSpacing(*popular.collectionView, 0), 0.0);
    // The blocks are static, so opening the screen sends no request at all.
    EXPECT_TRUE(provider.requests().empty());
}

TEST_F(PopularPodcastTest, ATapOnABlockGoesNowhere) {
    PopularPodcastVC& popular = open();
    // Selecting a block through the collection view's delegate pushes nothing and plays nothing.
    popular.collectionView->delegate()->didSelectItem(*popular.collectionView, {0, 1});
    EXPECT_EQ(top(), &popular);
    EXPECT_TRUE(player().plays.isEmpty());
}

}  // namespace
}  // namespace varnoli::test
