// Time from asking the engine to play a list to the first advance of the
// playing position, for a stream the stub provider serves, beside a bare
// QMediaPlayer on the same URL: the gap is the engine's own road (store
// look-up, streaming-path request, player set-up).
#include "StubProvider.h"
#include "audio/AudioItem.h"
#include "audio/AudioPlayer.h"
#include "audio/ServiceStreamingPaths.h"
#include "audio/StoreDownloadedFiles.h"
#include "core/AppData.h"
#include "models/SongDataModel.h"
#include "platform/media/qt/DesktopBackgroundTasks.h"
#include "platform/media/qt/MprisNowPlayingCenter.h"
#include "platform/media/qt/QtAudioSession.h"
#include "platform/media/qt/QtMediaPlayer.h"
#include "platform/media/qt/QtReachability.h"
#include "platform/media/qt/QtScheduler.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaPlayer>

#include <benchmark/benchmark.h>

namespace varnoli::bench {
namespace {

const QString trackKey = QStringLiteral("music/first-audio.mp3");

// The stub provider serving the stream, started once with the library
// pointed at it and signed in; nothing when it cannot start.
stub::StubProvider* provider() {
    static stub::StubProvider stub;
    static const bool started = [] {
        if (!stub.start()) {
            return false;
        }
        qputenv("VARNOLI_API_BASE_URL", stub.apiBaseUrl().c_str());
        AppData::shared().setLoginToken(QStringLiteral("bench-session"));
        return true;
    }();
    return started ? &stub : nullptr;
}

// Pumps the event loop until `condition` holds; false after ten seconds.
bool pumpUntil(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 10'000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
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

void EnginePlayToFirstAdvance(benchmark::State& state) {
    if (provider() == nullptr) {
        state.SkipWithError("the stub provider could not start");
        return;
    }
    AudioPlayer engine(engineDependencies());
    SongDataModel track;
    track.contentID = QStringLiteral("first-audio");
    track.playURL = trackKey;
    for (auto _ : state) {
        const auto item = AudioItem::fromTrack(track);
        QElapsedTimer timer;
        timer.start();
        engine.play({item}, 0);
        if (!pumpUntil([&] { return engine.player() && engine.player()->currentTime().value_or(0) > 0; })) {
            state.SkipWithError("the engine played nothing within ten seconds");
            break;
        }
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        engine.stop();
    }
}

void BareQMediaPlayerToFirstAdvance(benchmark::State& state) {
    if (provider() == nullptr) {
        state.SkipWithError("the stub provider could not start");
        return;
    }
    const QUrl url(QString::fromStdString(provider()->baseUrl()) + QStringLiteral("/media/audio.wav?name=") +
                   QString::fromLatin1(QUrl::toPercentEncoding(trackKey)));
    for (auto _ : state) {
        QAudioOutput output;
        QMediaPlayer player;
        player.setAudioOutput(&output);
        QElapsedTimer timer;
        timer.start();
        player.setSource(url);
        player.play();
        if (!pumpUntil([&] { return player.position() > 0; })) {
            state.SkipWithError("QMediaPlayer played nothing within ten seconds");
            break;
        }
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
}

BENCHMARK(EnginePlayToFirstAdvance)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BareQMediaPlayerToFirstAdvance)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace varnoli::bench
