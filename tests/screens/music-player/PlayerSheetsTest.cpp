/*
 * Tests the sheets the music player presents over itself: the queue list and the volume control.
 * Each test starts with a player 375 by 812 in size, playing the second of three songs. One
 * streaming request is therefore already out, and row 1 is the queue's selected row.
 */
#include "PlayerFixture.h"

#include "common/SongsCell.h"
#include "screens/music-player/MusicPlayerVC.h"
#include "screens/music-player/QueueListVC.h"
#include "screens/music-player/VolumeVC.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/InstantAnimator.h"
#include "ui/Slider.h"
#include "ui/TapGesture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace varnoli::test {
namespace {

class PlayerSheetsTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The frame width sets the queue row width: 375 minus 32 gives the 343 checked below.
        screen->view()->setFrame(QRectF(0, 0, 375, 812));
        screen->view()->show();
        screen->play(songs(3), 1);
    }

    template <class Sheet>
    Sheet* presented() const {
        return qobject_cast<Sheet*>(screen->presentedViewController());
    }

    ScopedService<ui::Animator> animator{std::make_unique<ui::InstantAnimator>()};
    std::unique_ptr<MusicPlayerVC> screen = std::make_unique<MusicPlayerVC>([this] { return environment(); });
};

TEST_F(PlayerSheetsTest, TheQueueListsTheSongsWithThePlayingOneSelected) {
    screen->onAddToQueuePressed();
    auto* queue = presented<QueueListVC>();
    ASSERT_NE(queue, nullptr);
    queue->view()->layoutIfNeeded();
    EXPECT_EQ(queue->collectionView->indexPathsForSelectedItems(), (QList<ui::IndexPath>{{0, 1}}));
    auto* row = qobject_cast<SongsCell*>(queue->collectionView->cellForItem({0, 1}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->frame().size(), QSizeF(375 - 32, 64));
    EXPECT_TRUE(row->moreButton->isHidden());

    // A tap only selects: what plays stays.
    queue->collectionView->selectItem({0, 2}, false, ui::ScrollPosition::None);
    // Selecting in code does not change the song: the index stays 1, and no second path request
    // goes out.
    EXPECT_EQ(screen->index(), 1);
    EXPECT_EQ(streams->requests.size(), 1u);

    queue->onDismissPressed();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(PlayerSheetsTest, TheVolumeSheetSetsTheEnginesVolumeAsTheSliderMoves) {
    screen->onVolumePressed();
    auto* volume = presented<VolumeVC>();
    ASSERT_NE(volume, nullptr);
    EXPECT_DOUBLE_EQ(volume->slider->value(), 1.0);

    volume->slider->setValue(0.3);
    volume->slider->sendActions(ui::Control::Event::ValueChanged);
    // The engine takes the new volume before any fake player exists; answering afterwards shows
    // that the player created later gets 0.3 too.
    EXPECT_FLOAT_EQ(screen->vm()->player().volume(), 0.3f);
    answerAndPlay();
    EXPECT_FLOAT_EQ(players->last()->volume, 0.3f);

    volume->onDismiss();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // Reopened, the slider starts from the engine's volume of 0.3 rather than 1.0.
    screen->onVolumePressed();
    EXPECT_FLOAT_EQ(float(presented<VolumeVC>()->slider->value()), 0.3f);
}

}  // namespace
}  // namespace varnoli::test
