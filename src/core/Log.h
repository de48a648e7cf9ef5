#pragma once

#include <QString>

#include <functional>
#include <source_location>

namespace varnoli {

enum class LogLevel : int { info = 0, warn = 1, alert = 2 };

// Tag text of a level; a value outside the three is an alert.
QString logTag(LogLevel level);

// Builds "[tag] message", with " ➜ file:line function" appended when asked.
QString formatLogLine(LogLevel level, const QString& message, bool showLocation,
                      const std::source_location& location);

// Writes one log line. Lines go to the installed sink, or else to the
// "varnoli" logging category. Never pass a token or anything of a reply's
// body here: say what came back with `HttpReply::summary()`.
void log(LogLevel level, const QString& message, bool showLocation = true,
         std::source_location location = std::source_location::current());

using LogSink = std::function<void(LogLevel level, const QString& line)>;

// Replaces where lines go; an empty sink restores the logging category.
void setLogSink(LogSink sink);

}  // namespace varnoli
