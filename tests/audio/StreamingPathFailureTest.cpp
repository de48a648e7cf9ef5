// A refused streaming path, as the content provider words it, fails the item.
#include "audio/AudioPlayer.h"
#include "audio/ServiceStreamingPaths.h"

#include "EngineFixture.h"
#include "ProviderTest.h"
#include "WaitUntil.h"
#include "core/AppData.h"
#include "core/PlayerMessageKey.h"
#include "models/SongDataModel.h"

namespace varnoli::test {
namespace {

// Builds the engine on fakes except for ServiceStreamingPaths, so the streaming-path request goes
// to the test provider and its refusal text becomes the item's error.
class StreamingPathFailureTest : public ProviderTest {
protected:
    // The engine's state once the service has answered for the key.
    AudioPlayerState stateAfterAsking(const QString& urlKey) {
        // A fresh engine per call, destroyed on return, so the two asks share no state.
        AudioPlayer engine(AudioPlayerDependencies{
            .playerFactory = std::make_shared<FakeMediaPlayerFactory>(),
            .audioSession = std::make_shared<FakeAudioSession>(),
            .reachability = std::make_shared<FakeReachability>(),
            .nowPlayingCenter = std::make_shared<FakeNowPlayingCenter>(),
            .backgroundTasks = std::make_shared<FakeBackgroundTasks>(),
            .scheduler = std::make_shared<ManualScheduler>(),
            .downloads = std::make_shared<FakeDownloads>(),
            .streamingPaths = std::make_shared<ServiceStreamingPaths>(),
        });
        SongDataModel track;
        track.contentID = QStringLiteral("7");
        track.playURL = urlKey;
        // One track whose play URL is the key asked for; the engine then asks the service for its
        // path.
        engine.play({AudioItem::fromTrack(track)}, 0);
        EXPECT_TRUE(waitUntil([&] { return engine.state().isFailed(); }));
        return engine.state();
    }
};

TEST_F(StreamingPathFailureTest, AnExpiredSessionOrAMissingSubscriptionFailsTheItemWithTheirMessages) {
    // No login token is set at this point, so the provider answers with the invalid-session
    // message.
    EXPECT_EQ(stateAfterAsking(QStringLiteral("music/7.mp3")).error()->localizedDescription(),
              localized(PlayerMessageKey::sessionInvalid));

    // With the token set, a "premium/" key is refused as needing the paid tier.
    AppData::shared().setLoginToken(QStringLiteral("session-token"));
    EXPECT_EQ(stateAfterAsking(QStringLiteral("premium/7.mp3")).error()->localizedDescription(),
              localized(PlayerMessageKey::needsPro));
}

}  // namespace
}  // namespace varnoli::test
