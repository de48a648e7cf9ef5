#pragma once

#include "audio/AudioItem.h"
#include "audio/AudioPlayer.h"
#include "fakes/EngineFakes.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <ostream>

namespace varnoli {

// "playing", "failed(retry limit)", "failed(<description>)", ...
QString describe(const AudioPlayerState& state);
void PrintTo(const AudioPlayerState& state, std::ostream* out);

namespace test {

// Writes down, in order, everything the engine tells it.
class RecordingDelegate final : public AudioPlayerDelegate {
public:
    void audioPlayerDidChangeStateFrom(AudioPlayer&, const AudioPlayerState& from,
                                       const AudioPlayerState& to) override;
    bool audioPlayerShouldStartPlaying(AudioPlayer&, const AudioItem& item) override;
    void audioPlayerWillStartPlaying(AudioPlayer&, AudioItem& item) override;
    void audioPlayerDidUpdateProgressionTo(AudioPlayer&, double time, float percentageRead) override;
    void audioPlayerDidFindDuration(AudioPlayer&, double duration, AudioItem& item) override;
    void audioPlayerDidUpdateEmptyMetadataOn(AudioPlayer&, AudioItem& item,
                                             const QList<platform::MediaMetadataItem>& metadata) override;
    void audioPlayerPlayerUrlError(AudioPlayer&, const QString& error) override;

    // "state buffering>playing", "will c1", "progress 1.5 50", "duration 200 c1",
    // "metadata c1 2", "url error <text>", "asked c2".
    QStringList calls;
    // Calls of one kind, by their first word(s).
    QStringList callsStartingWith(const QString& prefix) const;
    std::function<bool(const AudioItem&)> shouldStart;
    // The engine each call ran on the GUI thread.
    bool allOnGuiThread = true;

private:
    void record(const QString& call);
};

// An engine on fakes: a fake media player, reachability, session, now-playing
// centre, background tasks, sources and a hand-driven clock.
class AudioEngineTest : public ::testing::Test, protected EngineFakes {
protected:
    AudioEngineTest();
    ~AudioEngineTest() override;

    using ItemRef = std::shared_ptr<AudioItem>;

    // A song item as the player builds it: URL key "music/<id>.mp3".
    static ItemRef song(const QString& contentId, const std::optional<QString>& trackType = std::nullopt);
    // Songs "c0", "c1", ...
    static QList<ItemRef> songs(int count);
    static QString streamUrl(const QString& contentId);

    // The player made for the last streaming-path request once it is answered
    // with the item's stream, or null when nothing was asked.
    FakeMediaPlayer* answerStream();
    // Plays the list at the index, answers the stream, and makes it play.
    FakeMediaPlayer* startPlaying(const QList<ItemRef>& items, qint64 index = 0);
    FakeMediaPlayer* player() const { return players->last(); }

    RecordingDelegate delegate;
    std::unique_ptr<AudioPlayer> engine;
};

}  // namespace test
}  // namespace varnoli
