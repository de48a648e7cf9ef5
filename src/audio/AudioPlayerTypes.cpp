/*
 * Gives player errors their user text, defines when two player states are equal, and turns stored
 * integers back into buffering strategies and quality levels.
 */
#include "audio/AudioPlayerTypes.h"

namespace varnoli {

QString AudioPlayerError::localizedDescription() const {
    if (error_) {
        return error_->description;
    }
    // Without a wrapped error the text names the kind by its number, so itemNotConsideredPlayable
    // gives 2.
    return QStringLiteral("The operation couldn’t be completed. (AudioPlayerError error %1.)")
        .arg(static_cast<int>(kind_));
}

bool operator==(const AudioPlayerState& a, const AudioPlayerState& b) {
    if (a.case_ != b.case_) {
        return false;
    }
    if (a.case_ != AudioPlayerState::Case::failed) {
        return true;
    }
    // Failures of kind itemNotConsideredPlayable or noItemsConsideredPlayable never compare equal,
    // not even to themselves.
    if (!a.error_ || !b.error_) {
        return false;
    }
    const auto kind = a.error_->kind();
    return kind == b.error_->kind() && (kind == AudioPlayerError::Kind::maximumRetryCountHit ||
                                        kind == AudioPlayerError::Kind::foundationError);
}

std::optional<AudioPlayerBufferingStrategy> bufferingStrategyFromRawValue(int rawValue) {
    // Only 0, 1 and 2 name enumerators, so -1 or 3 gives nothing.
    if (rawValue < 0 || rawValue > 2) {
        return std::nullopt;
    }
    return static_cast<AudioPlayerBufferingStrategy>(rawValue);
}

std::optional<AudioQuality> audioQualityFromRawValue(int rawValue) {
    if (rawValue < 0 || rawValue > 2) {
        return std::nullopt;
    }
    return static_cast<AudioQuality>(rawValue);
}

}  // namespace varnoli
