// Time from the music-video header being given a video to the first decoded
// frame of the stub provider's clip, beside a bare QMediaPlayer with a video
// sink and an audio output attached beforehand, told to play the same clip:
// the gap is the header's own road (file look-up, streaming-path request,
// player reset). Both clocks stop at the same event, a valid frame reaching
// the player's video sink. The two take turns, and each plays once untimed
// first, so neither pays the process's one-time start-up.
#include "PairedTimes.h"
#include "SignedInStub.h"
#include "StubProvider.h"
#include "Summary.h"
#include "models/VideoDataModel.h"
#include "screens/music-video-player/MusicVideoTopView.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <benchmark/benchmark.h>

namespace varnoli::bench {
namespace {

const QString videoKey = QStringLiteral("video/first-video.mp4");

// Runs the event loop until `sink` receives a valid frame; false after ten seconds.
bool waitForFirstFrame(QVideoSink& sink) {
    QEventLoop loop;
    bool shown = false;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame& frame) {
        if (frame.isValid()) {
            shown = true;
            loop.quit();
        }
    });
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    loop.exec();
    return shown;
}

VideoDataModel firstVideo() {
    VideoDataModel video;
    video.contentID = QStringLiteral("first-video");
    video.title = QStringLiteral("First video");
    video.contentType = QStringLiteral("V");
    video.duration = QStringLiteral("3");
    video.playURL = videoKey;
    return video;
}

// One showing of the clip in the header, from setVideo to the first frame.
bool playThroughHeader(MusicVideoTopView& header, std::chrono::nanoseconds& took) {
    auto* sink = header.videoPlayer->findChild<QVideoSink*>();
    if (sink == nullptr) {
        return false;
    }
    bool shown = false;
    took = timed([&] {
        header.setVideo(firstVideo());
        shown = waitForFirstFrame(*sink);
    });
    header.stopPlayback();
    return shown;
}

// One play of the clip through a bare player, from setSource to the first frame.
bool playThroughBarePlayer(const QUrl& url, std::chrono::nanoseconds& took) {
    QAudioOutput output;
    QVideoSink sink;
    QMediaPlayer player;
    player.setAudioOutput(&output);
    player.setVideoSink(&sink);
    bool shown = false;
    took = timed([&] {
        player.setSource(url);
        player.play();
        shown = waitForFirstFrame(sink);
    });
    return shown;
}

// The header's time is the benchmark's; the counters give both medians and
// their ratio.
void FirstVideo(benchmark::State& state) {
    if (signedInStub() == nullptr) {
        state.SkipWithError("the stub provider could not start");
        return;
    }
    const QUrl url(QString::fromStdString(signedInStub()->baseUrl()) +
                   QStringLiteral("/media/video.avi?name=") +
                   QString::fromLatin1(QUrl::toPercentEncoding(videoKey)));
    MusicVideoTopView header;
    header.resize(375, 338);
    std::chrono::nanoseconds headerTime{};
    std::chrono::nanoseconds bareTime{};
    if (!playThroughHeader(header, headerTime) || !playThroughBarePlayer(url, bareTime)) {
        state.SkipWithError("no frame within ten seconds");
        return;
    }
    PairedTimes times;
    for (auto _ : state) {
        if (!playThroughHeader(header, headerTime) || !playThroughBarePlayer(url, bareTime)) {
            state.SkipWithError("no frame within ten seconds");
            break;
        }
        times.add(headerTime, bareTime);
        state.SetIterationTime(std::chrono::duration<double>(headerTime).count());
    }
    times.report(state, "header", "bare");
    state.counters["time_vs_bare"] = times.subjectMedianMs() / times.baselineMedianMs();
    summarize("first video", {.ours = times.subjectMedianMs(),
                              .anchor = "bare QMediaPlayer",
                              .theirs = times.baselineMedianMs(),
                              .unit = "ms",
                              .note = "medians, to the first decoded frame"});
}

BENCHMARK(FirstVideo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace varnoli::bench
