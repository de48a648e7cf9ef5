#include "../../coordinator/SampleItems.h"
#include "../DiscoveryListTest.h"

#include "screens/top-trending-music-video/TopTrendingMusicVideoVC.h"
#include "screens/top-trending-music-video/cells/TopTrendingMusicVideoCell.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include "WaitUntil.h"
#include "WaitUntilSettled.h"

namespace varnoli::test {
namespace {

constexpr auto kLatestVideoPath = "/api/v5/video/getlatestVideo";

QList<VideoDataModel> videos(int count) {
    QList<VideoDataModel> list;
    for (int i = 1; i <= count; ++i) {
        VideoDataModel item = video(QStringLiteral("9100%1").arg(i), QStringLiteral("Clip %1").arg(i));
        item.contentType = QStringLiteral("V");
        item.artist = QStringLiteral("Nila Rahman");
        list << item;
    }
    return list;
}

class TopTrendingMusicVideoTest : public DiscoveryListTest {
protected:
    TopTrendingMusicVideoTest() { showPlaceholder<MusicVideoPlayerVCValues>(); }

    TopTrendingMusicVideoVC* open(const QList<VideoDataModel>& list) {
        coordinator->gotoTopTrendingMusicVideo(QStringLiteral("Popular Videos"), list);
        return shownOnTop<TopTrendingMusicVideoVC>();
    }

    // Covers the grid with another screen and comes back to it.
    void leaveAndComeBack() {
        coordinator->gotoSearch();
        coordinator->pop(false);
        tabs->view()->layoutIfNeeded();
    }

    std::size_t fetches() const { return provider.requestsTo(kLatestVideoPath).size(); }
};

TEST_F(TopTrendingMusicVideoTest, TilesAreHalfTheWindowLessItsGapsWithAPictureOfSixteenByTen) {
    const struct {
        double width;
        QSizeF tile;
    } cases[] = {{375, {163, 141.875}}, {414, {183, 154.375}}};
    for (const auto& [width, size] : cases) {
        setScreenWidth(width);
        TopTrendingMusicVideoVC* screen = open(videos(1));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(itemSize(*screen->collectionView, {0, 0}), size) << width;
    }
}

TEST_F(TopTrendingMusicVideoTest, AGridOpenedWithVideosShowsThemAndAsksForNothing) {
    TopTrendingMusicVideoVC* screen = open(videos(5));
    ASSERT_NE(screen, nullptr);
    leaveAndComeBack();
    ASSERT_TRUE(waitUntilSettled());

    EXPECT_EQ(fetches(), 0u);
    EXPECT_EQ(screen->titleLabel->text(), QStringLiteral("Popular Videos"));
    EXPECT_EQ(screen->collectionView->numberOfItems(0), 5);
}

TEST_F(TopTrendingMusicVideoTest, AnEmptyGridFetchesTheLatestVideosOnceTheyCame) {
    TopTrendingMusicVideoVC* screen = open({});
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitUntil([&] { return screen->collectionView->numberOfItems(0) > 0; }));
    leaveAndComeBack();
    ASSERT_TRUE(waitUntilSettled());

    EXPECT_EQ(fetches(), 1u);
    EXPECT_EQ(screen->dataSource.size(), screen->collectionView->numberOfItems(0));
    auto* tile = qobject_cast<TopTrendingMusicVideoCell*>(screen->collectionView->cellForItem({0, 0}));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->titleLabel->text(), QStringLiteral("Rain on Tin Roofs (Official Video)"));
    EXPECT_EQ(tile->subtitlelabel->text(), QStringLiteral("Nila Rahman"));
    // The service leaves the picture's size open.
    EXPECT_TRUE(waitUntil([&] { return !tile->imageIV->image().isNull(); }));
}

TEST_F(TopTrendingMusicVideoTest, AFailedFetchLeavesTheGridEmptyWithoutAToastAndTheNextVisitAsksAgain) {
    provider.script("GET", kLatestVideoPath, stub::Reply::json(500, "{}"), 1);
    TopTrendingMusicVideoVC* screen = open({});
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitUntil([&] { return fetches() == 1; }));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(screen->collectionView->numberOfItems(0), 0);
    EXPECT_TRUE(toasts().texts.isEmpty());

    leaveAndComeBack();
    ASSERT_TRUE(waitUntil([&] { return screen->collectionView->numberOfItems(0) > 0; }));
    EXPECT_EQ(fetches(), 2u);
}

TEST_F(TopTrendingMusicVideoTest, ATileOpensThePlayerOnTheWholeGridAtThatVideo) {
    const QList<VideoDataModel> list = videos(5);
    TopTrendingMusicVideoVC* screen = open(list);
    ASSERT_NE(screen, nullptr);

    screen->adaptar.didSelectItem(*screen->collectionView, {0, 3});

    const auto* player = valuesOf<MusicVideoPlayerVCValues>(top());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->index, 3);
    ASSERT_EQ(player->videos.size(), list.size());
    EXPECT_EQ(player->videos.at(3).contentID, list.at(3).contentID);
}

TEST_F(TopTrendingMusicVideoTest, AVideoWithoutAnArtistHasAnEmptySubtitleUnderADarkenedPicture) {
    QList<VideoDataModel> list = videos(1);
    list[0].artist.reset();
    list[0].artistname = QStringLiteral("Only in the catalogue");
    TopTrendingMusicVideoVC* screen = open(list);
    ASSERT_NE(screen, nullptr);

    auto* tile = qobject_cast<TopTrendingMusicVideoCell*>(screen->collectionView->cellForItem({0, 0}));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->subtitlelabel->text(), QString());
    EXPECT_EQ(tile->overlayView->frame(), tile->imageIV->frame());
    EXPECT_EQ(tile->overlayView->layer().compositing(), ui::Layer::Compositing::Multiply);
}

}  // namespace
}  // namespace varnoli::test
