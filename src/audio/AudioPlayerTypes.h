/*
 * Defines the value types the audio engine passes around. They are a tagged error, a player state
 * that carries an error only when failed, a bit set of queue modes, buffering strategies and
 * quality levels with integer values, and the two ways remote seeking can work. AudioPlayerState
 * converts implicitly from its Case, so code compares a state straight against
 * AudioPlayerState::playing.
 */
#pragma once

#include "platform/media/MediaPlayer.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>
#include <variant>

namespace varnoli {

class AudioPlayerError {
public:
    enum class Kind {
        foundationError,
        maximumRetryCountHit,
        itemNotConsideredPlayable,
        noItemsConsideredPlayable
    };

    // Only this kind carries a platform error; the other factories hold none.
    static AudioPlayerError foundationError(platform::MediaError error) {
        return AudioPlayerError(Kind::foundationError, std::move(error));
    }
    static AudioPlayerError maximumRetryCountHit() { return AudioPlayerError(Kind::maximumRetryCountHit); }
    static AudioPlayerError itemNotConsideredPlayable() {
        return AudioPlayerError(Kind::itemNotConsideredPlayable);
    }
    static AudioPlayerError noItemsConsideredPlayable() {
        return AudioPlayerError(Kind::noItemsConsideredPlayable);
    }

    Kind kind() const { return kind_; }
    // The wrapped error of foundationError.
    const std::optional<platform::MediaError>& underlyingError() const { return error_; }
    // The text a user may be shown.
    QString localizedDescription() const;

private:
    // Private, so construction goes through the named factories, which keep the wrapped error
    // paired with foundationError.
    explicit AudioPlayerError(Kind kind, std::optional<platform::MediaError> error = std::nullopt)
        : kind_(kind), error_(std::move(error)) {}

    Kind kind_;
    std::optional<platform::MediaError> error_;
};

class AudioPlayerState {
public:
    enum class Case { failed, buffering, playing, paused, stopped, waitingForConnection };

    // The failed case is built only here, with its error, while the other cases come from the Case
    // constants.
    static AudioPlayerState failed(AudioPlayerError error) { return AudioPlayerState(std::move(error)); }
    static constexpr Case buffering = Case::buffering;
    static constexpr Case playing = Case::playing;
    static constexpr Case paused = Case::paused;
    static constexpr Case stopped = Case::stopped;
    static constexpr Case waitingForConnection = Case::waitingForConnection;

    // Implicit so a bare Case such as AudioPlayerState::paused converts into a state with no
    // error.
    AudioPlayerState(Case payloadFree) : case_(payloadFree) {}  // NOLINT: reads like the enum it wraps

    Case stateCase() const { return case_; }
    bool isFailed() const { return case_ == Case::failed; }
    const std::optional<AudioPlayerError>& error() const { return error_; }

    // Two failures are equal only when both hit the retry limit or both carry
    // a platform error, whichever errors those are.
    friend bool operator==(const AudioPlayerState& a, const AudioPlayerState& b);

private:
    explicit AudioPlayerState(AudioPlayerError error) : case_(Case::failed), error_(std::move(error)) {}

    Case case_;
    std::optional<AudioPlayerError> error_;
};

// How the queue orders and repeats items: a set of options.
class AudioPlayerMode {
public:
    static const AudioPlayerMode shuffle;
    static const AudioPlayerMode repeatOne;
    static const AudioPlayerMode repeatAll;

    constexpr AudioPlayerMode() = default;
    // Takes any bits, including ones that no named option uses.
    constexpr explicit AudioPlayerMode(quint32 rawValue) : rawValue_(rawValue) {}
    // {shuffle, repeatAll} ORs 1 and 4 into 5, and an empty list gives the empty set.
    constexpr AudioPlayerMode(std::initializer_list<AudioPlayerMode> options) {
        for (const AudioPlayerMode option : options) {
            rawValue_ |= option.rawValue_;
        }
    }

    constexpr quint32 rawValue() const { return rawValue_; }
    constexpr bool isEmpty() const { return rawValue_ == 0; }
    // True when every bit of other is set here: 5 contains repeatAll (4) but not repeatOne (2),
    // and any set contains the empty one.
    constexpr bool contains(AudioPlayerMode other) const {
        return (rawValue_ & other.rawValue_) == other.rawValue_;
    }
    constexpr void insert(AudioPlayerMode other) { rawValue_ |= other.rawValue_; }
    // Clears the bits of other, so 5 minus shuffle leaves 4.
    constexpr void remove(AudioPlayerMode other) { rawValue_ &= ~other.rawValue_; }
    constexpr AudioPlayerMode unionWith(AudioPlayerMode other) const {
        return AudioPlayerMode(rawValue_ | other.rawValue_);
    }
    constexpr AudioPlayerMode intersection(AudioPlayerMode other) const {
        return AudioPlayerMode(rawValue_ & other.rawValue_);
    }
    constexpr AudioPlayerMode symmetricDifference(AudioPlayerMode other) const {
        // Keeps the bits set in exactly one of the two, so 5 with 6 gives 3.
        return AudioPlayerMode(rawValue_ ^ other.rawValue_);
    }
    constexpr AudioPlayerMode subtracting(AudioPlayerMode other) const {
        return AudioPlayerMode(rawValue_ & ~other.rawValue_);
    }
    // Every set is a subset of itself, and the empty set is a subset of all.
    constexpr bool isSubset(AudioPlayerMode other) const { return other.contains(*this); }
    constexpr bool isSuperset(AudioPlayerMode other) const { return contains(other); }
    constexpr bool isDisjoint(AudioPlayerMode other) const { return (rawValue_ & other.rawValue_) == 0; }

    constexpr bool operator==(const AudioPlayerMode&) const = default;

private:
    quint32 rawValue_ = 0;
};

// Each option is its own bit, so options combine without overlap.
inline constexpr AudioPlayerMode AudioPlayerMode::shuffle{1};
inline constexpr AudioPlayerMode AudioPlayerMode::repeatOne{2};
inline constexpr AudioPlayerMode AudioPlayerMode::repeatAll{4};

// These integer values are the ones bufferingStrategyFromRawValue accepts, 0 through 2.
enum class AudioPlayerBufferingStrategy : int {
    playerDefault = 0,
    waitForPreferredDuration = 1,
    startWhenBufferNotEmpty = 2
};

std::optional<AudioPlayerBufferingStrategy> bufferingStrategyFromRawValue(int rawValue);

enum class AudioQuality : int { low = 0, medium = 1, high = 2 };

std::optional<AudioQuality> audioQualityFromRawValue(int rawValue);

// How remote seeking works: by speeding playback up (backward: reversing
// it), or by stepping the position by `delta` seconds on a timer.
struct SeekingMultiplyRate {
    // With the default 2, seeking plays at twice the rate, or at twice the rate backward.
    float multiplier = 2.0f;
};
struct SeekingChangeTime {
    double every = 0;
    // The seconds handleSeekEvent adds or subtracts on each step.
    double delta = 0;
};
using AudioPlayerSeekingBehavior = std::variant<SeekingMultiplyRate, SeekingChangeTime>;

}  // namespace varnoli
