/*
 * Checks the playlist grid screen, which is pushed with a PlaylistVCValues holding a title and a
 * list of playlist items and then read back from the top of the stack. Items are built with ids
 * counting up from 6101 and content type P, so the id of any tile can be predicted from its index.
 * The tests cover the grid layout, the empty list, selection routing to an album details page, and
 * a tap after the screen's coordinator has been dropped.
 */
#include "../../coordinator/SampleItems.h"
#include "../DiscoveryListTest.h"

#include "common/section-rows/PlaylistCell.h"
#include "screens/playlist/PlaylistVC.h"
#include "ui/Label.h"

namespace varnoli::test {
namespace {

class PlaylistGridTest : public DiscoveryListTest {
protected:
    // Each test checks the returned pointer against null before using it.
    PlaylistVC* open(const QList<PatchModel>& playlists) {
        push(PlaylistVCValues{.titleString = QStringLiteral("Editor's Playlists"), .playlists = playlists});
        return shownOnTop<PlaylistVC>();
    }

    static QList<PatchModel> playlists(int count) {
        QList<PatchModel> items;
        for (int i = 0; i < count; ++i) {
            // Item i gets id 6101 + i, so the second item (i = 1) is 6102, which the selection
            // test expects.
            PatchModel item = homeItem(QString::number(6101 + i), QStringLiteral("Playlist %1").arg(i));
            item.contentType = QStringLiteral("P");
            items << item;
        }
        return items;
    }
};

// Two tiles to a row in the artwork's shape; an odd one out starts a row of its own.
TEST_F(PlaylistGridTest, ShowsTwoTilesToARowUnderItsTitle) {
    PlaylistVC* screen = open(playlists(3));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->titleLabel->text(), QStringLiteral("Editor's Playlists"));
    ASSERT_EQ(screen->collectionView->numberOfItems(0), 3);
    // A 163 by 118 tile is the expected size for two tiles to a row.
    EXPECT_EQ(itemSize(*screen->collectionView, {0, 0}), QSizeF(163, 118));
    const QRectF first = *screen->collectionView->frameForItem({0, 0});
    const QRectF second = *screen->collectionView->frameForItem({0, 1});
    const QRectF third = *screen->collectionView->frameForItem({0, 2});
    // A shared top edge means tiles 0 and 1 sit on one row, with at least 16 points between the
    // columns. The third tile starts the next row exactly 16 points below the first.
    EXPECT_EQ(second.top(), first.top());
    EXPECT_GE(second.left() - first.right(), 16);
    EXPECT_EQ(third.top() - first.bottom(), 16);
    auto* tile = qobject_cast<PlaylistCell*>(screen->collectionView->cellForItem({0, 0}));
    ASSERT_NE(tile, nullptr);
    // Tiles show no title text.
    EXPECT_TRUE(tile->titleLabel->text().isEmpty());
}

TEST_F(PlaylistGridTest, AnEmptyListShowsOnlyTheFooter) {
    PlaylistVC* screen = open({});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->collectionView->numberOfItems(0), 0);
    // Even with no items, the footer reports a full-width size of 375 by 20.
    EXPECT_EQ(screen->adapter.referenceSizeForFooter(*screen->collectionView, 0), QSizeF(375, 20));
}

TEST_F(PlaylistGridTest, ATileOpensItsPlaylistsPage) {
    PlaylistVC* screen = open(playlists(2));
    ASSERT_NE(screen, nullptr);
    // Selecting item 1 routes to an album details page whose values carry that tile's id 6102 and
    // playlist type P.
    screen->adapter.didSelectItem(*screen->collectionView, {0, 1});
    const auto* page = valuesOf<AlbumDetailsVCValues>(top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->albumData->contentID, QStringLiteral("6102"));
    EXPECT_EQ(page->albumData->contentType, QStringLiteral("P"));
}

TEST_F(PlaylistGridTest, WithoutACoordinatorATapDoesNothing) {
    PlaylistVC* screen = open(playlists(1));
    ASSERT_NE(screen, nullptr);
    // Once the coordinator is reset, a selection has nowhere to route, so the grid stays on top.
    screen->coordinator.reset();
    screen->adapter.didSelectItem(*screen->collectionView, {0, 0});
    EXPECT_EQ(top(), screen);
}

}  // namespace
}  // namespace varnoli::test
