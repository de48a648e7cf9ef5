// The screens a user keeps opening and closing (the album page, the artist
// page, the full player over its mini-player bar, the more menu), 200 rounds
// against the stub provider, and the process's resident size after rounds 20
// and 200. By round 20 every cache and pool has what the rounds need; what
// the process gains after that, a screen or a closure kept past its screen
// holds. Goal: under 5 MiB over rounds 20-200.
#include "SoakRounds.h"
#include "Summary.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace varnoli::bench {
namespace {

constexpr int kSettledRound = 20;
constexpr int kRounds = 200;

// The process's resident size in MiB, from /proc/self/statm; 0 when unreadable.
double residentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    const double pages = fields.size() > 1 ? fields[1].toDouble() : 0;
    return pages * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void OpenAndCloseScreens(benchmark::State& state) {
    SoakRounds rounds;
    if (!rounds.prepare()) {
        state.SkipWithError("the stub provider did not answer");
        return;
    }
    int done = 0;
    double settled = 0;
    double last = 0;
    for (auto _ : state) {
        if (!rounds.round()) {
            state.SkipWithError("a screen did not come or go within ten seconds");
            break;
        }
        ++done;
        if (done == kSettledRound) {
            settled = residentMiB();
        }
        last = residentMiB();
    }
    if (done < kRounds) {
        return;
    }
    state.counters["resident_round_20_MiB"] = settled;
    state.counters["resident_round_200_MiB"] = last;
    state.counters["growth_MiB"] = last - settled;
    summarize("soak", figure(last - settled, "MiB") + " over rounds 20-200");
}

BENCHMARK(OpenAndCloseScreens)->Unit(benchmark::kMillisecond)->Iterations(kRounds);

}  // namespace
}  // namespace varnoli::bench
