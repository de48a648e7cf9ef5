/*
 * Media player and factory fakes that only record calls and return fields a test sets directly;
 * nothing plays. The factory keeps every player it makes together with its URL. A QPointer guards
 * each player, so a destroyed player reads as null while its URL stays in the record.
 */
#pragma once

#include "platform/media/MediaPlayer.h"

#include <QList>
#include <QPointer>

#include <vector>

namespace varnoli::test {

// A media player whose state tests set and whose signals tests emit.
class FakeMediaPlayer final : public platform::MediaPlayer {
    Q_OBJECT

public:
    explicit FakeMediaPlayer(QUrl url) : source(std::move(url)) {}

    void setRate(float value) override {
        rateValue = value;
        // rates keeps every rate set, in order, including those set through playImmediately;
        // rateValue holds the latest one for rate().
        rates.push_back(value);
    }
    float rate() const override { return rateValue; }
    void playImmediately(float value) override {
        setRate(value);
        ++immediateStarts;
    }
    void setVolume(float value) override { volume = value; }
    void setWaitsToMinimizeStalling(bool waits) override { waitsToMinimizeStalling = waits; }
    void seek(double seconds) override { seeks.push_back(seconds); }
    void replaceSource(const QUrl& url) override {
        source = url;
        replacements.push_back(url);
    }

    // Derived from source, so replaceSource with an empty URL makes the player report that it has
    // no source.
    bool hasSource() const override { return !source.isEmpty(); }
    bool isReadyToPlay() const override { return ready; }
    bool isBufferEmpty() const override { return bufferIsEmpty; }
    bool isClockStopped() const override { return clockStopped; }
    std::optional<double> currentTime() const override { return time; }
    std::optional<double> duration() const override { return length; }
    std::optional<std::pair<double, double>> lastLoadedRange() const override { return loaded; }
    double watchedSeconds() const override { return watched; }
    QList<platform::MediaMetadataItem> commonMetadata() const override { return tags; }

    QUrl source;
    float rateValue = 0;
    std::vector<float> rates;
    int immediateStarts = 0;
    // Starts at -1, so a volume that was never set reads differently from one set to 0.
    float volume = -1;
    std::optional<bool> waitsToMinimizeStalling;
    std::vector<double> seeks;
    std::vector<QUrl> replacements;

    bool ready = true;
    bool bufferIsEmpty = false;
    bool clockStopped = false;
    // By default the player is ready at time 0 with no known duration or loaded range; tests
    // overwrite these fields to stage other states.
    std::optional<double> time = 0.0;
    std::optional<double> length;
    std::optional<std::pair<double, double>> loaded;
    double watched = 0;
    QList<platform::MediaMetadataItem> tags;
};

class FakeMediaPlayerFactory final : public platform::MediaPlayerFactory {
public:
    struct Made {
        QUrl url;
        QPointer<FakeMediaPlayer> player;
    };

    // The second argument is ignored, and each player starts from the defaults above.
    std::unique_ptr<platform::MediaPlayer> makePlayer(const QUrl& url, double) override {
        auto player = std::make_unique<FakeMediaPlayer>(url);
        made.push_back({url, player.get()});
        return player;
    }
    void preparePlayer() override { ++preparations; }

    // The last player made, while it lives.
    FakeMediaPlayer* last() const { return made.empty() ? nullptr : made.back().player.data(); }

    std::vector<Made> made;
    int preparations = 0;
};

}  // namespace varnoli::test
