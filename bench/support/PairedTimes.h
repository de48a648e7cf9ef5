#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace varnoli::bench {

// Times of two roads to the same result, taken turn about in one run so
// that a busy machine slows both alike. Medians, since a few slow turns say
// more about the machine than about either road.
class PairedTimes {
public:
    void add(std::chrono::nanoseconds subject, std::chrono::nanoseconds baseline);

    double subjectMedianMs() const { return medianMs(subject_); }
    double baselineMedianMs() const { return medianMs(baseline_); }

    // Both medians as the counters <subject>_ms and <baseline>_ms.
    void report(benchmark::State& state, const std::string& subject, const std::string& baseline) const;

private:
    static double medianMs(std::vector<double> times);

    std::vector<double> subject_;
    std::vector<double> baseline_;
};

// The value below which `share` of `values` lie (0.95: the 95th percentile).
double percentile(std::vector<double> values, double share);

// How long `work` took.
template <class Work>
std::chrono::nanoseconds timed(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

}  // namespace varnoli::bench
