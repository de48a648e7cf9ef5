/*
 * Collects durations of two timed paths in pairs, stored as milliseconds, and reduces each list to
 * its median or, with the free function, to a percentile for benchmark counters.
 */
#include "PairedTimes.h"

#include <algorithm>

namespace varnoli::bench {

void PairedTimes::add(std::chrono::nanoseconds subject, std::chrono::nanoseconds baseline) {
    // Each call appends to both lists, so entry i of subject_ and baseline_ always comes from the
    // same turn.
    subject_.push_back(std::chrono::duration<double, std::milli>(subject).count());
    baseline_.push_back(std::chrono::duration<double, std::milli>(baseline).count());
}

void PairedTimes::report(benchmark::State& state, const std::string& subject,
                         const std::string& baseline) const {
    state.counters[subject + "_ms"] = subjectMedianMs();
    state.counters[baseline + "_ms"] = baselineMedianMs();
}

double PairedTimes::medianMs(std::vector<double> times) {
    if (times.empty()) {
        return 0;
    }
    // With an even count the upper middle value is taken and nothing is averaged: with four times,
    // size()/2 is 2, which is the third smallest.
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::ranges::nth_element(times, middle);
    return *middle;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    // The share times the count, truncated, indexes the sorted values and is capped at the last
    // one: 0.95 of 10 values gives index 9, and a share of 1.0 gives 10, which is capped to 9.
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

}  // namespace varnoli::bench
