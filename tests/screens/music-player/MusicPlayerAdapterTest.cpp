// The player's artwork pager: a page per song with its artwork, a colour
// record per song learnt from it, and a swipe that plays the page's song.
#include "PlayerFixture.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"
#include "WindowInput.h"

#include "platform/DominantColors.h"
#include "screens/music-player/MusicPlayerVC.h"
#include "ui/GradientLayer.h"
#include "ui/ImageView.h"
#include "ui/InstantAnimator.h"
#include "ui/PagerView.h"

#include <gtest/gtest.h>

namespace varnoli::test {
namespace {

// Shows MusicPlayerVC with a song list and checks its pager through the adapter's colour records.
class MusicPlayerAdapterTest : public PlayerTest {
protected:
    // The player on screen with `list`, its pages laid out.
    void show(const QList<SongDataModel>& list) {
        // The list starts at song 0. A 375 by 812 frame, shown and laid out, makes the pager
        // create its page cells.
        screen->play(list, 0);
        screen->view()->setFrame(QRectF(0, 0, 375, 812));
        screen->view()->show();
        screen->view()->layoutIfNeeded();
    }

    ui::PagerView& pager() { return *screen->outlets().pagerView; }
    ui::ImageView* artworkOf(int page) {
        auto* cell = qobject_cast<ui::PagerViewCell*>(pager().cellForItem(page));
        // Returns null when the pager has no such cell at hand.
        return cell != nullptr ? cell->imageView() : nullptr;
    }
    const ArtworkColors& colorsOf(int page) const { return screen->adapter()->colorCached().at(page); }
    // A page counts as learnt once its background differs from the default one.
    bool learnt(int page) const {
        return colorsOf(page).background != MusicPlayerAdapter::defaultColors().background;
    }

    // Makes animations finish at once.
    ScopedService<ui::Animator> animator{std::make_unique<ui::InstantAnimator>()};
    std::unique_ptr<MusicPlayerVC> screen = std::make_unique<MusicPlayerVC>([this] { return environment(); });
};

void expectSameColors(const ArtworkColors& shown, const ArtworkColors& expected) {
    EXPECT_EQ(shown.background, expected.background);
    EXPECT_EQ(shown.primary, expected.primary);
    EXPECT_EQ(shown.secondary, expected.secondary);
    EXPECT_EQ(shown.detail, expected.detail);
}

TEST_F(MusicPlayerAdapterTest, APageShowsItsArtworkAndTheSongTakesTheArtworksColours) {
    show({pictured("p1"), song("bare")});
    ASSERT_TRUE(waitUntil([&] { return learnt(0); }));
    ASSERT_TRUE(waitUntilSettled());

    ui::ImageView* artwork = artworkOf(0);
    ASSERT_NE(artwork, nullptr);
    ASSERT_FALSE(artwork->image().isNull());
    EXPECT_EQ(artwork->layer().cornerRadius(), 16);
    EXPECT_TRUE(artwork->clipsToBounds());
    // The colours are worked out again from the shown artwork at the lowest quality, and the test
    // expects the adapter's record to match them.
    const std::optional<ArtworkColors> answer =
        platform::dominantColors(artwork->image(), platform::ColorQuality::lowest);
    ASSERT_TRUE(answer.has_value());
    expectSameColors(colorsOf(0), *answer);

    // A song without artwork keeps the player's own colours.
    ASSERT_NE(artworkOf(1), nullptr);
    expectSameColors(colorsOf(1), MusicPlayerAdapter::defaultColors());
}

TEST_F(MusicPlayerAdapterTest, ANewListStartsFromTheDefaultColoursAndTheOldListsArtworkIsDropped) {
    // Holds the first list's artwork download, so its reply can arrive only after the new list is
    // playing.
    stub::Gate held = provider.hold("GET", "/media/images/300/track/old.jpg");
    show({pictured("old"), pictured("older")});
    ASSERT_TRUE(waitUntil([&] { return learnt(1); }));
    ASSERT_TRUE(waitUntil([&] { return !provider.requestsTo("/media/images/300/track/old.jpg").empty(); }));

    screen->play({song("a"), song("b"), song("c")}, 0);
    // The colour records are resized to the new list's three songs at once.
    ASSERT_EQ(screen->adapter()->colorCached().size(), 3);
    held.release();
    ASSERT_TRUE(waitUntilSettled());
    // The late artwork reply colours none of the new pages.
    for (int page = 0; page < 3; ++page) {
        expectSameColors(colorsOf(page), MusicPlayerAdapter::defaultColors());
    }
}

TEST_F(MusicPlayerAdapterTest, ASwipeToTheNextPagePlaysItsSongInItsColours) {
    show({pictured("p1"), pictured("p2")});
    ASSERT_TRUE(waitUntil([&] { return learnt(1); }));

    QWidget* pages = pager().collectionView()->viewport();
    const double middle = pages->height() / 2;
    // Dragging from x 300 to x 50 swipes to the next page.
    drag(*pages, QPointF(300, middle), QPointF(50, middle));
    EXPECT_EQ(pager().currentIndex(), 1);
    EXPECT_EQ(screen->index(), 1);
    // There are two stream requests: song 0's from show and p2's from the swipe.
    ASSERT_EQ(streams->requests.size(), 2u);
    EXPECT_EQ(streams->requests.back().query.urlKey, QStringLiteral("music/p2.mp3"));
    // The gradient ends in page 1's learnt background.
    EXPECT_EQ(screen->gradientLayer()->colors().last(), colorsOf(1).background);

    // Let go where it was: nothing new plays.
    drag(*pages, QPointF(200, middle), QPointF(190, middle));
    // A 10-point drag returns to page 1, so no third stream is asked for.
    EXPECT_EQ(screen->index(), 1);
    EXPECT_EQ(streams->requests.size(), 2u);
}

}  // namespace
}  // namespace varnoli::test
