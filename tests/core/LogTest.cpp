/*
 * Checks log formatting: the tag for each level, the line with and without the caller's location,
 * and delivery to an installed sink.
 */
#include "core/Log.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

namespace varnoli {
namespace {

TEST(Log, EachLevelHasItsTagAndUnknownLevelsAreAlerts) {
    EXPECT_EQ(logTag(LogLevel::info), QStringLiteral("ℹ️ INFO ℹ️"));
    EXPECT_EQ(logTag(LogLevel::warn), QStringLiteral("⚠️ WARN ⚠️"));
    EXPECT_EQ(logTag(LogLevel::alert), QStringLiteral("❌ ALERT ❌"));
    // A value outside the enum falls back to the alert tag.
    EXPECT_EQ(logTag(static_cast<LogLevel>(7)), QStringLiteral("❌ ALERT ❌"));
}

TEST(Log, LineCarriesTagMessageAndOptionallyTheCallersLocation) {
    const auto here = std::source_location::current();
    EXPECT_EQ(formatLogLine(LogLevel::info, QStringLiteral("Coordinator deinit"), false, here),
              QStringLiteral("[ℹ️ INFO ℹ️] Coordinator deinit"));
    // With the location flag, the line gains the arrow, the file's base name, the line number and
    // the function name.
    EXPECT_EQ(formatLogLine(LogLevel::info, QStringLiteral("Coordinator deinit"), true, here),
              QStringLiteral("[ℹ️ INFO ℹ️] Coordinator deinit ➜ LogTest.cpp:%1 %2")
                  .arg(here.line())
                  .arg(QString::fromUtf8(here.function_name())));
}

TEST(Log, LinesReachTheInstalledSink) {
    // LogCapture installs the sink that collects the formatted lines.
    test::LogCapture capture;
    log(LogLevel::warn, QStringLiteral("hello"), false);
    EXPECT_EQ(capture.lines(), QStringList{QStringLiteral("[⚠️ WARN ⚠️] hello")});
}

}  // namespace
}  // namespace varnoli
