/*
 * Keeps one summary line per benchmark name in a static list, in first-seen order. It formats
 * comparisons as rounded figures plus a ratio. summarize() fills the list during the run, and
 * printSummaries() writes it afterwards to stdout and, optionally, to a file.
 */
#include "Summary.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

namespace varnoli::bench {
namespace {

// In the order the names first came.
std::vector<std::pair<std::string, std::string>>& lines() {
    static std::vector<std::pair<std::string, std::string>> all;
    return all;
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

void summarize(const std::string& name, const std::string& text) {
    // The linear search keeps arrival order: a repeated name overwrites its text in place rather
    // than moving to the end.
    for (auto& [known, line] : lines()) {
        if (known == name) {
            line = text;
            return;
        }
    }
    lines().emplace_back(name, text);
}

void summarize(const std::string& name, const Comparison& comparison) {
    std::string text = figure(comparison.ours, comparison.unit) + " vs " + comparison.anchor + " " +
                       figure(comparison.theirs, comparison.unit) + " = " +
                       ratio(comparison.ours, comparison.theirs);
    if (!comparison.note.empty()) {
        text += " (" + comparison.note + ")";
    }
    summarize(name, text);
}

std::string figure(double value, const std::string& unit) {
    const double size = value < 0 ? -value : value;
    // Fewer decimals as the magnitude grows: 0.5 gets 3, 5.2 gets 2, 42 gets 1, and 250 gets 0.
    // The sign is ignored, so -42 also gets 1.
    const int decimals = size >= 100 ? 0 : size >= 10 ? 1 : size >= 1 ? 2 : 3;
    return fixed(value, decimals) + " " + unit;
}

std::string ratio(double ours, double theirs) {
    // A zero baseline gives "n/a" instead of dividing by zero; 3 over 2 gives "1.50x".
    return theirs != 0 ? fixed(ours / theirs, 2) + "x" : std::string("n/a");
}

void printSummaries() {
    const char* file = std::getenv("VARNOLI_BENCH_SUMMARY");
    std::ofstream out;
    // If the variable is unset or empty, or the open fails, out stays unusable and the file writes
    // below are skipped.
    if (file != nullptr && *file != '\0') {
        out.open(file, std::ios::app);
    }
    for (const auto& [name, text] : lines()) {
        const std::string line = name + ": " + text + "\n";
        std::fputs(line.c_str(), stdout);
        if (out) {
            out << line;
        }
    }
}

}  // namespace varnoli::bench
