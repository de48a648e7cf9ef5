// Time from asking the engine to play a list to the first advance of the
// playing position, for a stream the stub provider serves, beside a bare
// QMediaPlayer, its audio output attached beforehand, told to play the same
// stream: the gap is the engine's own road (store look-up, streaming-path
// request, player set-up). The player's road, a list opened through the
// coordinator into the mini-player bar, is timed beside both; its first
// opening, which also builds the screen, is reported on its own.
//
// Both clocks stop at the same event, the backend's position first read
// above zero, polled the same way. The two take turns, and each plays once
// untimed first, so neither pays the process's one-time start-up (the media
// backend's registry, the store file, the first connection) and a busy
// machine slows both alike.
#include "PairedTimes.h"
#include "SignedInStub.h"
#include "StubProvider.h"
#include "Summary.h"
#include "audio/AudioItem.h"
#include "audio/AudioPlayer.h"
#include "audio/ServiceStreamingPaths.h"
#include "audio/StoreDownloadedFiles.h"
#include "base/ServiceContext.h"
#include "coordinator/MainCoordinator.h"
#include "core/CurrentDateString.h"
#include "models/SongDataModel.h"
#include "platform/media/qt/DesktopBackgroundTasks.h"
#include "platform/media/qt/MprisNowPlayingCenter.h"
#include "platform/media/qt/QtAudioSession.h"
#include "platform/media/qt/QtMediaPlayer.h"
#include "platform/media/qt/QtReachability.h"
#include "platform/media/qt/QtScheduler.h"
#include "screens/music-player/MusicPlayerVC.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace varnoli::bench {
namespace {

const QString trackKey = QStringLiteral("music/first-audio.mp3");

// Runs the event loop, reading the position in milliseconds every
// millisecond, until it is above zero; false after ten seconds. The loop
// sleeps between readings: a busy loop would take a processor from the
// threads the engine's road runs on (request, decoding, server) more than
// from the bare player's.
bool waitForFirstAdvance(const std::function<qint64()>& positionMs) {
    if (positionMs() > 0) {
        return true;
    }
    QEventLoop loop;
    bool advanced = false;
    QTimer reading;
    reading.setTimerType(Qt::PreciseTimer);
    reading.setInterval(1);
    QObject::connect(&reading, &QTimer::timeout, &loop, [&] {
        if (positionMs() > 0) {
            advanced = true;
            loop.quit();
        }
    });
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    reading.start();
    loop.exec();
    return advanced;
}

AudioPlayerDependencies engineDependencies() {
    return AudioPlayerDependencies{
        .playerFactory = std::make_shared<platform::QtMediaPlayerFactory>(),
        .audioSession = std::make_shared<platform::QtAudioSession>(),
        .reachability = std::make_shared<platform::QtReachability>(),
        // Kept off the developer's session bus.
        .nowPlayingCenter =
            std::make_shared<platform::MprisNowPlayingCenter>(QDBusConnection(QStringLiteral("none"))),
        .backgroundTasks = std::make_shared<platform::DesktopBackgroundTasks>(),
        .scheduler = std::make_shared<platform::QtScheduler>(),
        .downloads = std::make_shared<StoreDownloadedFiles>(),
        .streamingPaths = std::make_shared<ServiceStreamingPaths>(),
    };
}

SongDataModel firstAudioTrack() {
    SongDataModel track;
    track.contentID = QStringLiteral("first-audio");
    track.title = QStringLiteral("First audio");
    track.contentType = QStringLiteral("S");
    track.playURL = trackKey;
    return track;
}

qint64 positionMs(const AudioPlayer& engine) {
    const auto* player = engine.player();
    return player ? static_cast<qint64>(player->currentTime().value_or(0) * 1000) : 0;
}

// One play of the track through the engine, from the call to the first
// advance; false when nothing played.
bool playThroughEngine(AudioPlayer& engine, std::chrono::nanoseconds& took) {
    const auto item = AudioItem::fromTrack(firstAudioTrack());
    bool advanced = false;
    took = timed([&] {
        engine.play({item}, 0);
        advanced = waitForFirstAdvance([&] { return positionMs(engine); });
    });
    engine.stop();
    return advanced;
}

// A host with a tab bar, and the library's one player on the engine's
// dependencies, as lists open it.
class PlayerHost {
public:
    PlayerHost() {
        tabs_.setViewControllers({navigation_});
        tabs_.view()->setFrame(QRectF(0, 0, 375, 812));
    }

    // One opening of the track in the player, from the call to the first
    // advance; false when nothing played.
    bool open(std::chrono::nanoseconds& took) {
        bool advanced = false;
        took = timed([&] {
            coordinator_->openMusicPlayer({firstAudioTrack()}, 0, std::nullopt, false);
            advanced = waitForFirstAdvance([&] { return positionMs(player().vm()->player()); });
        });
        player().stopPlayback();
        return advanced;
    }

private:
    static MusicPlayerVC& player() { return static_cast<MusicPlayerVC&>(MusicPlayerPresenting::shared()); }

    ScopedService<MusicPlayerPresenting> player_{std::make_unique<MusicPlayerVC>([] {
        return MusicPlayerVM::Environment{engineDependencies(), [] { return 0.0; }, currentDateString};
    })};
    ui::TabBarController tabs_;
    ui::NavigationController* navigation_ = new ui::NavigationController(new ui::ViewController);
    std::shared_ptr<MainCoordinator> coordinator_ = std::make_shared<MainCoordinator>(navigation_, &tabs_);
};

// One play of the stream through a bare QMediaPlayer whose audio output is
// attached before the clock starts; false when nothing played.
bool playThroughBarePlayer(const QUrl& url, std::chrono::nanoseconds& took) {
    QAudioOutput output;
    QMediaPlayer player;
    player.setAudioOutput(&output);
    bool advanced = false;
    took = timed([&] {
        player.setSource(url);
        player.play();
        advanced = waitForFirstAdvance([&] { return player.position(); });
    });
    return advanced;
}

// The engine's time is the benchmark's; the counters give the three medians,
// the player's first opening and the ratios to the bare player.
void FirstAudio(benchmark::State& state) {
    if (signedInStub() == nullptr) {
        state.SkipWithError("the stub provider could not start");
        return;
    }
    const QUrl url(QString::fromStdString(signedInStub()->baseUrl()) +
                   QStringLiteral("/media/audio.wav?name=") +
                   QString::fromLatin1(QUrl::toPercentEncoding(trackKey)));
    AudioPlayer engine(engineDependencies());
    PlayerHost host;
    std::chrono::nanoseconds engineTime{};
    std::chrono::nanoseconds bareTime{};
    std::chrono::nanoseconds playerTime{};
    std::chrono::nanoseconds firstOpening{};
    if (!playThroughEngine(engine, engineTime) || !playThroughBarePlayer(url, bareTime) ||
        !host.open(firstOpening)) {
        state.SkipWithError("nothing played within ten seconds");
        return;
    }
    PairedTimes engineTimes;
    PairedTimes playerTimes;
    for (auto _ : state) {
        if (!playThroughEngine(engine, engineTime) || !playThroughBarePlayer(url, bareTime) ||
            !host.open(playerTime)) {
            state.SkipWithError("nothing played within ten seconds");
            break;
        }
        engineTimes.add(engineTime, bareTime);
        playerTimes.add(playerTime, bareTime);
        state.SetIterationTime(std::chrono::duration<double>(engineTime).count());
    }
    engineTimes.report(state, "engine", "bare");
    playerTimes.report(state, "player", "bare");
    state.counters["player_first_ms"] = std::chrono::duration<double, std::milli>(firstOpening).count();
    state.counters["time_vs_bare"] = engineTimes.subjectMedianMs() / engineTimes.baselineMedianMs();
    state.counters["player_vs_bare"] = playerTimes.subjectMedianMs() / playerTimes.baselineMedianMs();
    summarize("first audio", {.ours = playerTimes.subjectMedianMs(),
                              .anchor = "bare QMediaPlayer",
                              .theirs = playerTimes.baselineMedianMs(),
                              .unit = "ms",
                              .note = "medians, player path to the first advance; the engine alone " +
                                      figure(engineTimes.subjectMedianMs(), "ms")});
}

BENCHMARK(FirstAudio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace varnoli::bench
