/*
 * Pins down the value types: failed states compare by error kind, AudioPlayerMode acts as a set of
 * option bits, and the raw-value conversions give an empty optional outside their cases.
 */
#include "audio/AudioPlayerTypes.h"

#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace varnoli {
namespace {

// Builds a failed state from a platform error carrying the given description.
AudioPlayerState platformFailure(const char* description) {
    return AudioPlayerState::failed(AudioPlayerError::foundationError({QString::fromUtf8(description)}));
}

TEST(AudioPlayerState, FailuresCompareByKindOfErrorOnly) {
    const AudioPlayerState retryLimit = AudioPlayerState::failed(AudioPlayerError::maximumRetryCountHit());
    const AudioPlayerState notPlayable =
        AudioPlayerState::failed(AudioPlayerError::itemNotConsideredPlayable());

    // Different descriptions still compare equal, because only the kind is compared.
    EXPECT_EQ(platformFailure("a"), platformFailure("b"));
    EXPECT_EQ(retryLimit, AudioPlayerState::failed(AudioPlayerError::maximumRetryCountHit()));
    EXPECT_NE(retryLimit, platformFailure("a"));
    // A state failed with itemNotConsideredPlayable compares unequal even to itself.
    EXPECT_NE(notPlayable, notPlayable);
    EXPECT_NE(AudioPlayerState(AudioPlayerState::stopped), platformFailure("a"));
    EXPECT_NE(AudioPlayerState(AudioPlayerState::stopped), retryLimit);
    EXPECT_EQ(AudioPlayerState(AudioPlayerState::paused), AudioPlayerState(AudioPlayerState::paused));
    EXPECT_NE(AudioPlayerState(AudioPlayerState::paused), AudioPlayerState(AudioPlayerState::playing));
}

TEST(AudioPlayerMode, IsASetOfOptions) {
    // Raw 5 holds shuffle and repeatAll but not repeatOne, as checked below; raw 7 holds all
    // three.
    const AudioPlayerMode fromRaw(5);
    EXPECT_TRUE(fromRaw.contains(AudioPlayerMode::shuffle));
    EXPECT_TRUE(fromRaw.contains(AudioPlayerMode::repeatAll));
    EXPECT_FALSE(fromRaw.contains(AudioPlayerMode::repeatOne));
    EXPECT_EQ(fromRaw, (AudioPlayerMode{AudioPlayerMode::shuffle, AudioPlayerMode::repeatAll}));

    AudioPlayerMode mode;
    EXPECT_TRUE(mode.isEmpty());
    mode.insert(AudioPlayerMode::repeatOne);
    EXPECT_TRUE(mode.isSubset(AudioPlayerMode(7)));
    EXPECT_TRUE(mode.isDisjoint(fromRaw));
    // repeatOne joined with raw 5 gives raw 7.
    EXPECT_EQ(mode.unionWith(fromRaw).rawValue(), 7u);
    EXPECT_EQ(fromRaw.symmetricDifference(AudioPlayerMode::shuffle), AudioPlayerMode::repeatAll);
    EXPECT_EQ(fromRaw.subtracting(AudioPlayerMode::repeatAll), AudioPlayerMode::shuffle);
    mode.remove(AudioPlayerMode::repeatOne);
    EXPECT_TRUE(mode.isEmpty());
}

TEST(AudioPlayerTypes, RawValuesOutsideTheCasesGiveNothing) {
    EXPECT_EQ(bufferingStrategyFromRawValue(2), AudioPlayerBufferingStrategy::startWhenBufferNotEmpty);
    EXPECT_EQ(audioQualityFromRawValue(0), AudioQuality::low);
    // 3 and -1 lie outside the cases of both conversions.
    for (const int raw : {3, -1}) {
        EXPECT_FALSE(bufferingStrategyFromRawValue(raw)) << raw;
        EXPECT_FALSE(audioQualityFromRawValue(raw)) << raw;
    }
}

}  // namespace
}  // namespace varnoli
