/*
 * Checks the featured podcast screen against a stubbed reply: each section with code "SS" becomes
 * a block of episode tiles, a section with any other code becomes a plain cell, and tapping a tile
 * opens one episode. Each test scripts the stub's reply for kFeaturedPath before open() navigates,
 * because the screen loads as it is shown. blockAt scrolls a row into view and lays it out before
 * reading its cell, and returns null when the row is not a block.
 */
#include "../DiscoveryListTest.h"

#include "common/section-rows/SquareSubCell.h"
#include "screens/feature-podcast/FeaturePodcastVC.h"
#include "screens/feature-podcast/cells/FeatureAudioPodcastCell.h"
#include "ui/Label.h"

#include "WaitUntilSettled.h"

namespace varnoli::test {
namespace {

// The stub answers only this path, so it must match the address the screen asks for its sections.
constexpr auto kFeaturedPath = "/api/v5/ClientPodcast/PodcastHomeDataV1";

// Five episodes in a tile section, one of them with neither a content type
// nor a numeric id; then a section of another code, and a tile section with
// neither title nor episodes.
constexpr auto kFeatured = R"({"data":[
    {"PatchName":"Featured","PatchType":"SS","Data":[
        {"EpisodeId":"4101","EpisodeName":"One","ContentType":"PDJG","ShowId":"401","ImageUrl":""},
        {"EpisodeId":"4102","EpisodeName":"Two","ContentType":"PDJG"},
        {"EpisodeId":"latest","EpisodeName":"Three"},
        {"EpisodeName":"Four","ContentType":"PDKT"},
        {"EpisodeId":"4202","EpisodeName":"Five","ContentType":"PDKT"}]},
    {"PatchName":"Coming Soon","PatchType":"PP","Data":[{"EpisodeId":"9"}]},
    {"PatchType":"SS"}]})";

class FeaturePodcastTest : public DiscoveryListTest {
protected:
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
    // returning void.
    FeaturePodcastVC& open() {
        coordinator->gotoFeaturePodcast();
        EXPECT_TRUE(waitUntilSettled());
        auto* featured = shownOnTop<FeaturePodcastVC>();
        EXPECT_NE(featured, nullptr);
        return *featured;
    }

    // Scrolling without animation and forcing layout makes the cell exist at once; qobject_cast
    // yields null for a row of another class, which is how the gap row is told apart.
    static FeatureAudioPodcastCell* blockAt(FeaturePodcastVC& featured, int item) {
        featured.collectionView->scrollToItem({0, item}, ui::ScrollPosition::Top, false);
        featured.view()->layoutIfNeeded();
        return qobject_cast<FeatureAudioPodcastCell*>(featured.collectionView->cellForItem({0, item}));
    }
};

TEST_F(FeaturePodcastTest, ShowsEveryTileSectionAsABlockAndAnyOtherAsAGap) {
    provider.script("GET", kFeaturedPath, stub::Reply::json(200, kFeatured));
    FeaturePodcastVC& featured = open();
    EXPECT_EQ(featured.titleLabel->text(), "Podcast");
    // Three rows: "Featured", the "PP" section and the "SS" section that has neither name nor
    // data.
    ASSERT_EQ(featured.collectionView->numberOfItems(0), 3);
    for (int item = 0; item < 3; ++item) {
        // Every row, the gap included, is 375 less 32 points wide and 340 high.
        EXPECT_EQ(itemSize(*featured.collectionView, {0, item}), QSizeF(375 - 32, 340));
    }

    FeatureAudioPodcastCell* first = blockAt(featured, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->titleLabel->text(), "Featured");
    EXPECT_EQ(first->collectionView->numberOfItems(0), 5);
    first->layoutIfNeeded();
    auto* tile = qobject_cast<SquareSubCell*>(first->collectionView->cellForItem({0, 0}));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->titleLabel->text(), "One");
    // The tile size matches the one HomeSquareCell gives its tiles on the home feed.
    EXPECT_EQ(first->sizeForItem(*first->collectionView, {0, 0}), QSizeF(104, 136));

    // The "PP" section still gets a cell, but not a block.
    EXPECT_EQ(blockAt(featured, 1), nullptr);
    ASSERT_NE(featured.collectionView->cellForItem({0, 1}), nullptr);

    FeatureAudioPodcastCell* last = blockAt(featured, 2);
    ASSERT_NE(last, nullptr);
    // A missing PatchName shows as an empty title and missing Data as zero tiles.
    EXPECT_EQ(last->titleLabel->text(), "");
    EXPECT_EQ(last->collectionView->numberOfItems(0), 0);
}

TEST_F(FeaturePodcastTest, EveryTileOpensOneEpisodeWithTheFeaturedDefaults) {
    provider.script("GET", kFeaturedPath, stub::Reply::json(200, kFeatured));
    FeaturePodcastVC& featured = open();
    struct Case {
        int tile;
        qint64 id;
        QString contentType;
    };
    // Tile 0 keeps its id 4101 and its own type; tile 2 has the id "latest" and no type, so it
    // opens with id 0 and "PDJG"; tile 3 has no id, so it opens with 0 and keeps its "PDKT".
    for (const Case& c : {Case{0, 4101, "PDJG"}, Case{2, 0, "PDJG"}, Case{3, 0, "PDKT"}}) {
        // The block is fetched again on each pass, after the previous episode has been popped.
        FeatureAudioPodcastCell* block = blockAt(featured, 0);
        ASSERT_NE(block, nullptr);
        block->didSelectItem(*block->collectionView, {0, c.tile});
        const auto* opened = valuesOf<PodcastAudioVCValues>(top());
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(opened->episode.has_value());
        EXPECT_EQ(opened->episode->id, c.id) << c.tile;
        EXPECT_EQ(opened->episode->contentType, c.contentType) << c.tile;
        // Every tile opens with sort 2 and as an episode rather than a show, whatever its data.
        EXPECT_EQ(opened->episode->sort, 2);
        EXPECT_FALSE(opened->isShow);
        // Pops without animation so the featured screen is on top again for the next case.
        coordinator->pop(false);
    }
}

// Nothing is scripted here, so the rows shown come from the stub's default reply; an empty
// response must neither clear them nor raise a toast.
TEST_F(FeaturePodcastTest, AReplyWithoutSectionsChangesNothing) {
    FeaturePodcastVC& featured = open();
    const int shown = featured.collectionView->numberOfItems(0);
    EXPECT_GT(shown, 0);
    featured.onSuccess(FeaturePodcastResponse{});
    EXPECT_EQ(featured.collectionView->numberOfItems(0), shown);
    EXPECT_TRUE(toasts().texts.isEmpty());
}

TEST_F(FeaturePodcastTest, AFailedLoadShowsItsErrorAndLeavesTheListEmpty) {
    // A 500 reply leaves zero rows and raises exactly one toast.
    provider.script("GET", kFeaturedPath, stub::Reply::json(500, "down"));
    FeaturePodcastVC& featured = open();
    EXPECT_EQ(featured.collectionView->numberOfItems(0), 0);
    EXPECT_EQ(toasts().texts.size(), 1);
}

}  // namespace
}  // namespace varnoli::test
