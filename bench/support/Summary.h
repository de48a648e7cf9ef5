#pragma once

#include <string>

namespace varnoli::bench {

// The one line a benchmark program ends its run with ("<name>: <text>"),
// which scripts/bench.sh collects. A later line under a name replaces the
// earlier one, since a benchmark is run again while its iteration count is
// settled.
void summarize(const std::string& name, const std::string& text);

// Our figure beside its anchor's, measured in the same run.
struct Comparison {
    double ours = 0;
    std::string anchor;
    double theirs = 0;
    std::string unit;
    // What the figures are (medians, p95 frame times, rates), after the ratio.
    std::string note;
};

// "<name>: <ours> <unit> vs <anchor> <theirs> <unit> = <ours/theirs>x (<note>)".
void summarize(const std::string& name, const Comparison& comparison);

// `value` rounded to three or so significant digits, then `unit`.
std::string figure(double value, const std::string& unit);
// `ours` over `theirs`, as "1.23x".
std::string ratio(double ours, double theirs);

// Prints the lines on standard output after the run, and appends them to the
// file named by VARNOLI_BENCH_SUMMARY when it is set.
void printSummaries();

}  // namespace varnoli::bench
