/*
 * Checks the Qt video player on the GStreamer backend, using clips served by the stub provider.
 * Every stateChanged value is recorded in states. A clip must play to its end once and show frames
 * in the display view. clean() must reset the watched time, clear the picture and stop further
 * state reports. A missing source must report one error and not start again.
 */
#include "platform/media/qt/QtVideoPlayer.h"

#include "ProviderTest.h"
#include "RealMediaStack.h"
#include "WaitUntil.h"

#include <QImage>
#include <QWidget>

namespace varnoli::platform {
namespace {

using namespace std::chrono_literals;
using test::waitUntil;
using State = VideoPlayer::State;

// The real player against the stub provider's generated three-second clip.
class QtVideoPlayerTest : public test::ProviderTest {
protected:
    void SetUp() override {
        ProviderTest::SetUp();
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
        // Connected in SetUp, before any test calls play(), so no state is missed.
        QObject::connect(&player, &VideoPlayer::stateChanged, [this](State state) { states << state; });
    }

    QUrl clip(const char* path) const { return QUrl(test::toQString(provider.baseUrl() + path)); }

    // Whether the display shows a picture rather than its black background.
    bool showsAFrame() {
        const QImage shot = player.displayView()->grab().toImage();
        // Only the centre pixel is sampled; any colour other than black counts as a frame.
        return shot.pixelColor(shot.width() / 2, shot.height() / 2) != QColor(Qt::black);
    }

    QtVideoPlayer player;
    QList<State> states;
};

TEST_F(QtVideoPlayerTest, PlaysTheStubsVideoToItsEndAndShowsItsFrames) {
    player.displayView()->resize(320, 180);
    // The name query is percent-encoded, so the slash inside it reaches the stub as part of one
    // value.
    player.replaceUrl(clip("/media/video.avi?name=video%2F91001.mp4"));
    player.play();
    ASSERT_TRUE(waitUntil([&] { return player.watchedSeconds() > 0.3; }, test::kRealMediaBound));
    EXPECT_TRUE(showsAFrame());
    ASSERT_TRUE(waitUntil([&] { return states.contains(State::playFinished); }, test::kRealMediaBound));
    EXPECT_EQ(states.first(), State::playing);
    EXPECT_EQ(states.count(State::playFinished), 1);
    // For the three-second clip, the watched time must land between 2 and 4 s.
    EXPECT_GT(player.watchedSeconds(), 2.0);
    EXPECT_LT(player.watchedSeconds(), 4.0);

    player.clean();
    EXPECT_EQ(player.watchedSeconds(), 0.0);
    // After clean, the display shows its black background again.
    EXPECT_FALSE(showsAFrame());
    const qsizetype told = states.size();
    test::pumpEvents(300ms);
    EXPECT_EQ(states.size(), told) << "nothing is told of a source let go";
}

TEST_F(QtVideoPlayerTest, ASourceThatFailsIsOneErrorAndStaysStopped) {
    player.replaceUrl(clip("/media/missing.avi"));
    player.play();
    ASSERT_TRUE(waitUntil([&] { return states.contains(State::error); }, test::kRealMediaBound));
    test::pumpEvents(300ms);
    const qsizetype told = states.size();
    // A second play() on the failed source must add no state.
    player.play();
    test::pumpEvents(300ms);
    EXPECT_EQ(states.count(State::error), 1);
    EXPECT_EQ(states.size(), told) << "a failed source does not start again";
}

}  // namespace
}  // namespace varnoli::platform
