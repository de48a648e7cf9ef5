// The home rows, their tiles and the banner carousel, on their own.
#include "common/section-rows/HomeSquareCell.h"
#include "common/section-rows/HomeTrendingVideoCell.h"
#include "common/section-rows/PodcastLiveCell.h"
#include "core/TextHelpers.h"
#include "models/VideoDataModel.h"
#include "screens/home/cells/BannerCell.h"
#include "screens/home/cells/DownloadHomeItem.h"
#include "screens/home/cells/HomeOfferCell.h"
#include "screens/home/cells/HomePlaylistCell.h"
#include "screens/home/cells/HomeRectCell.h"
#include "screens/home/cells/PivorellCell.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/PageControl.h"

#include "../../ui/UiTest.h"
#include "HomeSections.h"
#include "ProviderTest.h"
#include "WaitUntil.h"

#include <memory>

namespace varnoli::test {
namespace {

// The fixture adds nothing to UiTest; it only groups these tests.
class HomeRowsTest : public UiTest {};

// Off the home feed, isHome false shrinks square tiles from 104 × 136 to 100 × 130 and video tiles
// from 180 to 175 wide.
TEST_F(HomeRowsTest, TilesTakeTheSizesOfTheirRow) {
    auto square = makeRow<HomeSquareCell>({343, 208});
    auto video = makeRow<HomeTrendingVideoCell>({343, 200});
    auto playlist = makeRow<HomePlaylistCell>({343, 156});
    auto offer = makeRow<HomeOfferCell>({343, 260});
    const auto sizeOf = [](HomeRowCell& row) { return row.sizeForItem(*row.collectionView, {0, 0}); };

    EXPECT_EQ(sizeOf(*square), QSizeF(104, 136));
    square->isHome = false;
    EXPECT_EQ(sizeOf(*square), QSizeF(100, 130));
    EXPECT_EQ(sizeOf(*video), QSizeF(180, 130));
    video->isHome = false;
    EXPECT_EQ(sizeOf(*video), QSizeF(175, 130));
    EXPECT_EQ(sizeOf(*playlist), QSizeF(119, 88));
    EXPECT_EQ(sizeOf(*offer), QSizeF(270, 190));
    EXPECT_EQ(square->minimumLineSpacing(*square->collectionView, 0), 16);
    EXPECT_EQ(square->seeAllButton->title(), "See All");
}

TEST_F(HomeRowsTest, ARectCellIsAPlainCellUnderItsOwnName) {
    // The reuse identifier is the class name, and the cell adds no subviews to its content view.
    EXPECT_EQ(HomeRectCell::kReuseIdentifier, "HomeRectCell");
    const std::unique_ptr<HomeRectCell> cell(ui::make<HomeRectCell>());
    EXPECT_TRUE(cell->contentView()->subviews().isEmpty());
}

// A square tile reports its item and index, a video tile only its index; See All fires even on a
// row with no items. The offer row's button reports nothing, so "offer" is absent from the
// expected list.
TEST_F(HomeRowsTest, TapsReportTheirItemAndIndexAndSeeAllReportsEvenWithoutItems) {
    auto square = makeRow<HomeSquareCell>({343, 208});
    square->dataSourceList = {homeItem("a"), homeItem("b"), homeItem("c")};
    square->collectionView->reloadData();
    QStringList reports;
    // Callbacks are set after reloading; they are read when a tap happens, not when the row loads.
    square->onItemPressed = [&](const PatchModel& item, int index) {
        reports << QStringLiteral("%1 %2").arg(*item.contentID).arg(index);
    };
    square->seeAllPressed = [&] { reports << QStringLiteral("see all"); };
    square->didSelectItem(*square->collectionView, {0, 2});

    auto video = makeRow<HomeTrendingVideoCell>({343, 200});
    video->trendingVideos = {homeItem("v0").toVideoDataModel(), homeItem("v1").toVideoDataModel(),
                             homeItem("v2").toVideoDataModel()};
    video->onItemPressed = [&](int index) { reports << QString::number(index); };
    video->didSelectItem(*video->collectionView, {0, 2});

    auto empty = makeRow<HomePlaylistCell>({343, 156});
    empty->seeAllPressed = [&] { reports << QStringLiteral("empty see all"); };
    empty->collectionView->reloadData();
    EXPECT_EQ(empty->collectionView->numberOfItems(0), 0);
    empty->seeAllButton->sendActions(ui::Control::Event::TouchUpInside);
    square->seeAllButton->sendActions(ui::Control::Event::TouchUpInside);

    auto offer = makeRow<HomeOfferCell>({343, 260});
    offer->seeAllPressed = [&] { reports << QStringLiteral("offer"); };
    offer->seeAllButton->sendActions(ui::Control::Event::TouchUpInside);

    // The order of the reports follows the order of the taps above.
    EXPECT_EQ(reports, QStringList({"c 2", "2", "empty see all", "see all"}));
}

// Only an address containing "<$size$>" has it replaced by the size and gets its space
// percent-encoded; any other address is returned unchanged, space and all.
TEST(PodcastPictureAddress, OnlyAnAddressWithTheSizePlaceholderIsRewritten) {
    EXPECT_EQ(placeholderImageURL(QStringLiteral("http://127.0.0.1/a b/<$size$>.jpg"), 300),
              "http://127.0.0.1/a%20b/300.jpg");
    EXPECT_EQ(placeholderImageURL(QStringLiteral("http://127.0.0.1/a b/c.jpg"), 300),
              "http://127.0.0.1/a b/c.jpg");
}

TEST_F(HomeRowsTest, TheCarouselHasAPagePerBannerAndReportsTheTappedOneWithItsSection) {
    // 125.49 is about the banner height the adapter gives a 343-point row, as 343 × 15 / 41.
    auto carousel = makeRow<BannerCell>({343, 125.49});
    // An empty banner list gives no pages and no items.
    carousel->configure({}, QStringLiteral("B0"));
    EXPECT_EQ(carousel->pageControl->numberOfPages(), 0);
    EXPECT_EQ(carousel->collectionView->numberOfItems(0), 0);

    QList<PatchModel> banners;
    for (int at = 0; at < 5; ++at) {
        banners << homeItem(QString::number(at));
    }
    QStringList reports;
    carousel->onBannerItemPressed = [&](const PatchModel& item, const QString& code) {
        reports << *item.contentID + QLatin1Char(' ') + code;
    };
    carousel->configure(banners, QStringLiteral("B1"));
    carousel->collectionView->layoutIfNeeded();
    EXPECT_EQ(carousel->pageControl->numberOfPages(), 5);
    EXPECT_EQ(carousel->sizeForItem(*carousel->collectionView, {0, 3}), QSizeF(343, 125.49));
    EXPECT_TRUE(carousel->collectionView->isPagingEnabled());
    // The page control only follows the scrolling; it takes no touches of its own.
    EXPECT_FALSE(carousel->pageControl->isUserInteractionEnabled());

    // Scrolling to the fourth banner updates the current page to 3.
    carousel->collectionView->scrollToItem({0, 3}, ui::ScrollPosition::Left, false);
    carousel->collectionView->layoutIfNeeded();
    EXPECT_EQ(carousel->pageControl->currentPage(), 3);
    carousel->didSelectItem(*carousel->collectionView, {0, 3});
    EXPECT_EQ(reports, QStringList({"3 B1"}));
}

using HomeTilePictures = ProviderTest;

// The first banner's picture is fetched with a suffix added to its file name. Configuring the
// reused page with an item that has no banner address must clear the old picture rather than keep
// it.
TEST_F(HomeTilePictures, ABannerWithoutAnAddressShowsNoPictureOnAReusedPage) {
    std::unique_ptr<BannerCell> carousel(ui::make<BannerCell>());
    carousel->setFrame(QRectF(0, 0, 343, 125));
    PatchModel withBanner = homeItem("1", QStringLiteral("P"));
    withBanner.banner = toQString(provider.baseUrl()) + "/media/images/banner/playlist/6103.jpg";
    carousel->configure({withBanner}, QStringLiteral("B"));
    carousel->layoutIfNeeded();
    auto* page = qobject_cast<PodcastLiveCell*>(carousel->collectionView->cellForItem({0, 0}));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !page->imageIv->image().isNull(); }));
    EXPECT_EQ(provider.requestsTo("/media/images/banner/playlist/6103_myzr.jpg").size(), 1u);

    carousel->configure({homeItem("2", QStringLiteral("P"))}, QStringLiteral("B"));
    carousel->layoutIfNeeded();
    page = qobject_cast<PodcastLiveCell*>(carousel->collectionView->cellForItem({0, 0}));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->imageIv->image().isNull());
}

// Before onSeeAll is set, the button does nothing; text that is not an address gives no picture. A
// real address is fetched exactly as given, with no suffix added.
TEST_F(HomeTilePictures, TheCallerTuneRowShowsItsAddressAsItIsOrNoPicture) {
    std::unique_ptr<PivorellCell> row(ui::make<PivorellCell>());
    QStringList seen;
    row->seeAllButton->sendActions(ui::Control::Event::TouchUpInside);  // nothing set yet: nothing happens
    row->onSeeAll = [&] { seen << QStringLiteral("see all"); };
    row->configure(QStringLiteral("Caller Tunes"), QStringLiteral("not an address"));
    EXPECT_EQ(row->titleLabel->text(), "Caller Tunes");
    EXPECT_TRUE(row->ivImage->image().isNull());

    row->configure(QStringLiteral("Caller Tunes"),
                   toQString(provider.baseUrl()) + "/media/images/banner/caller-tunes.jpg");
    ASSERT_TRUE(waitUntil([&] { return !row->ivImage->image().isNull(); }));
    EXPECT_EQ(provider.requestsTo("/media/images/banner/caller-tunes.jpg").size(), 1u);
    row->seeAllButton->sendActions(ui::Control::Event::TouchUpInside);
    EXPECT_EQ(seen, QStringList({"see all"}));
}

// On an 80 × 96 tile, the 36-point icon is centred at x 22, (80 − 36) / 2, and the title runs from
// 4 to 76. A tap reaches onClick only once it is set, and onClick gets the tile itself, so
// anything else would add 100. A nullopt title or icon clears what was shown.
TEST_F(HomeRowsTest, ALibraryTileShowsItsTitleAndReportsTaps) {
    DownloadHomeItem tile;
    tile.setFrame(QRectF(0, 0, 80, 96));
    tile.layoutIfNeeded();
    EXPECT_EQ(tile.imageIV->frame(), QRectF(22, 8, 36, 36));
    // The title may reach 4 points below the tile.
    EXPECT_EQ(tile.titleLabel->frame(), QRectF(4, 52, 72, 48));
    sendMouse(&tile, QEvent::MouseButtonPress, {40, 40});
    sendMouse(&tile, QEvent::MouseButtonRelease, {40, 40});  // no onClick set: nothing happens

    int taps = 0;
    tile.onClick = [&](DownloadHomeItem& tapped) { taps += &tapped == &tile ? 1 : 100; };
    sendMouse(&tile, QEvent::MouseButtonPress, {40, 40});
    sendMouse(&tile, QEvent::MouseButtonRelease, {40, 40});
    EXPECT_EQ(taps, 1);

    tile.setTitle(QStringLiteral("Downloads"));
    EXPECT_EQ(tile.titleLabel->text(), "Downloads");
    tile.setTitle(std::nullopt);
    EXPECT_EQ(tile.titleLabel->text(), QString());
    tile.setIcon(QImage(8, 8, QImage::Format_ARGB32));
    EXPECT_FALSE(tile.imageIV->image().isNull());
    tile.setIcon(std::nullopt);
    EXPECT_TRUE(tile.imageIV->image().isNull());
}

}  // namespace
}  // namespace varnoli::test
