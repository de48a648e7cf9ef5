// 256 MiB from the stub provider through the download manager, beside curl
// writing the same loopback URL to a file: the gap is the manager's own road
// (Qt's network stack, the bounded read-ahead, the temporary file and its
// rename). The two take turns in one run, so a busy machine slows both alike,
// and the stub makes the body while it sends it, so neither reads a file.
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

// One download through the manager; false unless the whole file arrived.
bool throughManager(platform::DownloadManager& manager, std::chrono::nanoseconds& took) {
    bool whole = false;
    took = timed([&] {
        QEventLoop loop;
        const auto started =
            manager.download(largeFileUrl(), kFileName, {}, {}, [&](const platform::DownloadResult& result) {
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

// One download by curl into `path`; false unless the whole file arrived.
bool throughCurl(const QString& path, std::chrono::nanoseconds& took) {
    QProcess curl;
    took = timed([&] {
        curl.start(QStringLiteral("curl"),
                   {QStringLiteral("-s"), QStringLiteral("-o"), path, largeFileUrl().toString()});
        curl.waitForFinished(kTimeoutMs);
    });
    const bool whole = curl.exitStatus() == QProcess::NormalExit && curl.exitCode() == 0 && isWhole(path);
    QFile::remove(path);
    return whole;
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
    platform::DownloadManager manager(folder.path());
    const QString curlFile = folder.filePath(QStringLiteral("curl.bin"));
    PairedTimes times;
    for (auto _ : state) {
        std::chrono::nanoseconds managerTime{};
        std::chrono::nanoseconds curlTime{};
        if (!throughManager(manager, managerTime)) {
            state.SkipWithError("the download manager did not bring the whole file");
            break;
        }
        if (!throughCurl(curlFile, curlTime)) {
            state.SkipWithError("curl did not bring the whole file (is curl installed?)");
            break;
        }
        times.add(managerTime, curlTime);
        state.SetIterationTime(std::chrono::duration<double>(managerTime).count());
    }
    times.report(state, "manager", "curl");
    state.counters["manager_MiB_per_s"] = mebibytesPerSecond(times.subjectMedianMs());
    state.counters["curl_MiB_per_s"] = mebibytesPerSecond(times.baselineMedianMs());
    state.counters["time_vs_curl"] = times.subjectMedianMs() / times.baselineMedianMs();
    summarize("download", {.ours = state.counters["manager_MiB_per_s"],
                           .anchor = "curl",
                           .theirs = state.counters["curl_MiB_per_s"],
                           .unit = "MiB/s",
                           .note = "ratio of the median rates, 256 MiB over loopback"});
}
BENCHMARK(LargeFileThroughManagerBesideCurl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace varnoli::bench
