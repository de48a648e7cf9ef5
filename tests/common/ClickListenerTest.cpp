/*
 * Checks the click feedback: a click dims the view to 0.75, runs the action while it is dimmed,
 * then fades the view back to full over 300 ms. A holding animator keeps each fade's changes until
 * the test applies them, so the dimmed state can be seen mid-fade. One test instead installs the
 * default animator with a manual clock to watch a fade restart. The tile sits in a shown window
 * and is clicked through it, and a guarded pointer lets the last test delete the tile before its
 * fade finishes.
 */
#include "common/ClickListener.h"

#include "ui/InstantAnimator.h"
#include "ui/View.h"

#include "ManualAnimationClock.h"
#include "WindowInput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace varnoli::test {
namespace {

// Holds each animation until the test finishes it, so the test sees the view
// while a fade is under way.
class HoldingAnimator : public ui::InstantAnimator {
public:
    struct Held {
        Duration duration;
        std::function<void()> changes;
    };

    // Ignores the delay and drops the completion, keeping only what finishAll needs to apply the
    // end state later.
    void animate(Duration duration, Duration, std::function<void()> changes, Completion) override {
        held.push_back({duration, std::move(changes)});
    }
    void finishAll() {
        // std::exchange empties the list first, so a changes callback that starts another
        // animation adds to a fresh list instead of the one being walked.
        for (Held& animation : std::exchange(held, {})) {
            animation.changes();
        }
    }

    std::vector<Held> held;
};

// A tile with a click listener in a window on screen, clicked through the window.
class ClickListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.setFrame(QRectF(0, 0, 200, 200));
        tile = new ui::View;
        tile->setFrame(QRectF(50, 50, 100, 40));
        window.addSubview(tile);
        // The action records the tile's alpha when it runs, which shows that the dim happens
        // before the action.
        tile->addGestureRecognizer(new ClickListener([this] { alphaSeenByAction << tile->alpha(); }));
        ASSERT_TRUE(showActive(window));
    }

    // The cast holds because the slot below is filled with a HoldingAnimator.
    HoldingAnimator& animator() { return static_cast<HoldingAnimator&>(*animatorSlot); }

    // Declared before the window, so the animator is in place before any view exists and is
    // removed only after the window is destroyed.
    ScopedService<ui::Animator> animatorSlot{std::make_unique<HoldingAnimator>()};
    ui::View window;
    // A QPointer reads null once the tile is deleted, which the last test relies on.
    QPointer<ui::View> tile;
    QList<double> alphaSeenByAction;
};

TEST_F(ClickListenerTest, AClickDimsTheViewAndRunsTheActionBeforeItFadesBackOverThreeTenths) {
    click(*tile);
    EXPECT_EQ(alphaSeenByAction, QList<double>{0.75});
    EXPECT_EQ(tile->alpha(), 0.75);
    ASSERT_EQ(animator().held.size(), 1u);
    EXPECT_EQ(animator().held.front().duration, std::chrono::milliseconds(300));

    animator().finishAll();
    EXPECT_EQ(tile->alpha(), 1.0);
    click(*tile);
    EXPECT_EQ(alphaSeenByAction, QList<double>({0.75, 0.75}));
}

TEST_F(ClickListenerTest, AClickWhileTheViewFadesBackDimsItAgainAndFadesBackOverThreeTenthsAnew) {
    using std::chrono::milliseconds;
    // Puts the default animator over the holding one for this test only.
    const ScopedService<ui::Animator> real{ui::Animator::makeDefault()};
    ManualAnimationClock clock;
    click(*tile);
    clock.pass(milliseconds(150));
    const double halfWay = tile->alpha();
    // At 150 ms in, the alpha must be strictly between dim and full, which shows the fade is under
    // way.
    ASSERT_GT(halfWay, 0.75);
    ASSERT_LT(halfWay, 1.0);

    click(*tile);
    EXPECT_EQ(tile->alpha(), 0.75);
    clock.pass(milliseconds(150));
    // By now the first fade would have ended, yet the alpha is what the second fade shows
    // half-way, so the old fade no longer drives it.
    EXPECT_DOUBLE_EQ(tile->alpha(), halfWay) << "the first fade's end changes nothing";
    clock.pass(milliseconds(150));
    EXPECT_EQ(tile->alpha(), 1.0);
}

// Applying the held fade after the tile is gone must not fail or run the action again.
TEST_F(ClickListenerTest, AFadeThatEndsAfterItsViewHasGoneDoesNothing) {
    click(*tile);
    delete tile.data();
    animator().finishAll();
    EXPECT_EQ(alphaSeenByAction.size(), 1);
}

}  // namespace
}  // namespace varnoli::test
