// 256 MiB from the stub provider through the download manager, beside curl
// writing the same loopback URL to a file: the gap is the manager's own road
// (Qt's network stack, the bounded read-ahead, the temporary file, its sync
// and its rename). The two take turns in one run, so a busy machine slows
// both alike, and the stub makes the body while it sends it, so neither reads
// a file. The manager syncs its file to disk before naming it, so a power cut
// never leaves part of a file under its name; curl does not, and on loopback
// the disk is slower than the network. So curl is also timed with its file
// then synced, the same work the manager does.
#include "PairedTimes.h"
#include "StubProvider.h"
#include "Summary.h"
#include "platform/DownloadManager.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <string>

namespace varnoli::bench {
namespace {

constexpr qint64 kBytes = 256LL * 1024 * 1024;
constexpr int kTimeoutMs = 120'000;
const QString kFileName = QStringLiteral("large.bin");

// The stub provider serving the file, started once; nothing when it cannot start.
stub::StubProvider* provider() {
    static stub::StubProvider stub;
    static const bool started = stub.start();
    return started ? &stub : nullptr;
}

QUrl largeFileUrl() {
    return QUrl(
        QString::fromStdString(provider()->baseUrl() + "/media/generated?bytes=" + std::to_string(kBytes)));
}

bool isWhole(const QString& path) {
    return QFileInfo(path).size() == kBytes;
}

// One download through the manager, counting the progress calls a screen
// following it would get; false unless the whole file arrived.
bool throughManager(platform::DownloadManager& manager, std::chrono::nanoseconds& took, int& progressCalls) {
    bool whole = false;
    progressCalls = 0;
    took = timed([&] {
        QEventLoop loop;
        const auto started = manager.download(
            largeFileUrl(), kFileName, [&](double) { ++progressCalls; }, {},
            [&](const platform::DownloadResult& result) {
                whole = result && isWhole(*result);
                loop.quit();
            });
        if (!started) {
            return;
        }
        QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    });
    QFile::remove(manager.filePath(kFileName));
    return whole;
}

// Runs `program` to its end; false unless it succeeded.
bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(kTimeoutMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// One download by curl into `path`, and then until that file is synced to
// disk; false unless the whole file arrived and was synced.
bool throughCurl(const QString& path, std::chrono::nanoseconds& took, std::chrono::nanoseconds& tookSynced) {
    bool whole = false;
    took = timed([&] {
        whole = run(QStringLiteral("curl"),
                    {QStringLiteral("-s"), QStringLiteral("-o"), path, largeFileUrl().toString()});
    });
    whole = whole && isWhole(path);
    bool synced = false;
    tookSynced = took + timed([&] {
                     synced = run(QStringLiteral("sync"), {QStringLiteral("--data"), path});
                 });
    QFile::remove(path);
    return whole && synced;
}

double mebibytesPerSecond(double milliseconds) {
    return milliseconds > 0 ? double(kBytes) / (1024 * 1024) / (milliseconds / 1000) : 0;
}

void LargeFileThroughManagerBesideCurl(benchmark::State& state) {
    if (provider() == nullptr) {
        state.SkipWithError("the stub provider could not start");
        return;
    }
    QTemporaryDir folder;
    QTemporaryDir inFlight;
    platform::DownloadManager manager(folder.path(), inFlight.path());
    const QString curlFile = folder.filePath(QStringLiteral("curl.bin"));
    PairedTimes times;
    PairedTimes syncedTimes;
    int progressCalls = 0;
    for (auto _ : state) {
        std::chrono::nanoseconds managerTime{};
        std::chrono::nanoseconds curlTime{};
        std::chrono::nanoseconds curlSyncedTime{};
        if (!throughManager(manager, managerTime, progressCalls)) {
            state.SkipWithError("the download manager did not bring the whole file");
            break;
        }
        if (!throughCurl(curlFile, curlTime, curlSyncedTime)) {
            state.SkipWithError("curl did not bring the whole file (are curl and sync installed?)");
            break;
        }
        times.add(managerTime, curlTime);
        syncedTimes.add(managerTime, curlSyncedTime);
        state.SetIterationTime(std::chrono::duration<double>(managerTime).count());
    }
    times.report(state, "manager", "curl");
    state.counters["manager_MiB_per_s"] = mebibytesPerSecond(times.subjectMedianMs());
    state.counters["curl_MiB_per_s"] = mebibytesPerSecond(times.baselineMedianMs());
    state.counters["curl_synced_MiB_per_s"] = mebibytesPerSecond(syncedTimes.baselineMedianMs());
    state.counters["time_vs_curl"] = times.subjectMedianMs() / times.baselineMedianMs();
    state.counters["time_vs_curl_synced"] = syncedTimes.subjectMedianMs() / syncedTimes.baselineMedianMs();
    state.counters["progress_calls"] = progressCalls;
    summarize("download", {.ours = state.counters["manager_MiB_per_s"],
                           .anchor = "curl",
                           .theirs = state.counters["curl_MiB_per_s"],
                           .unit = "MiB/s",
                           .note = "ratio of the median rates, 256 MiB over loopback; curl then sync " +
                                   figure(state.counters["curl_synced_MiB_per_s"], "MiB/s")});
}
BENCHMARK(LargeFileThroughManagerBesideCurl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace varnoli::bench
