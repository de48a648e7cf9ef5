/*
 * Keeps one record for the item being played and turns it into a single tracking call when that
 * item is left. begin closes any earlier record before opening a new one, so replaying the same
 * item reports two listenings. enteredPlaying stamps the play-in text, tick counts seconds, and
 * watched keeps the largest position heard.
 */
#include "screens/music-player/ListeningHistory.h"

#include "api/UserTracking.h"
#include "audio/AudioItem.h"
#include "core/Log.h"

#include <algorithm>
#include <cmath>

namespace varnoli {

namespace {

// A play counts once the item has played for this many seconds.
constexpr qint64 kCountedTicks = 2;

}  // namespace

ListeningHistory::ListeningHistory(Clock now) : now_(std::move(now)) {}

void ListeningHistory::begin(const AudioItem& item) {
    leave();
    current_ = Listening{item.contentId, item.contentType, item.trackType, std::nullopt, 0, 0};
}

void ListeningHistory::enteredPlaying() {
    if (current_) {
        current_->playIn = now_();
    }
}

void ListeningHistory::tick() {
    if (current_) {
        ++current_->ticks;
    }
}

void ListeningHistory::watched(double seconds) {
    if (current_) {
        current_->watchedSeconds = std::max(current_->watchedSeconds, seconds);
    }
}

void ListeningHistory::leave() {
    const std::optional<Listening> left = std::exchange(current_, std::nullopt);
    // Live streams have no listening time of their own.
    if (!left || left->watchedSeconds <= 0 || left->trackType == QStringLiteral("LM")) {
        return;
    }
    log(LogLevel::alert, QString::number(left->watchedSeconds));
    APIServiceCore::UserTracking::trackUserHistory(
        left->contentId.value_or(QString()), left->contentType.value_or(QString()),
        left->ticks >= kCountedTicks ? QStringLiteral("1") : QStringLiteral("0"),
        static_cast<qint64>(std::floor(left->watchedSeconds)), left->playIn.value_or(QString()), now_(),
        QString(), [](bool) {});
}

}  // namespace varnoli
