/*
 * Formats log lines and routes each one either to a sink installed at run time or to the "varnoli"
 * logging category; the sink lives in a mutex-guarded static shared by log and setLogSink.
 */
#include "core/Log.h"

#include <QLoggingCategory>
#include <QMutex>

namespace varnoli {

namespace {

// With QtWarningMsg as the default threshold, info lines to this category are dropped unless
// logging rules enable them.
Q_LOGGING_CATEGORY(varnoliLog, "varnoli", QtWarningMsg)

QMutex& sinkMutex() {
    static QMutex mutex;
    return mutex;
}

LogSink& installedSink() {
    static LogSink sink;
    return sink;
}

}  // namespace

QString logTag(LogLevel level) {
    switch (level) {
        case LogLevel::info:
            return QStringLiteral("ℹ️ INFO ℹ️");
        case LogLevel::warn:
            return QStringLiteral("⚠️ WARN ⚠️");
        default:
            return QStringLiteral("❌ ALERT ❌");
    }
}

QString formatLogLine(LogLevel level, const QString& message, bool showLocation,
                      const std::source_location& location) {
    QString line = u'[' + logTag(level) + QStringLiteral("] ") + message;
    if (showLocation) {
        // Only the last path component of the source file is kept, so "src/core/Log.cpp" shows as
        // "Log.cpp".
        const QString file = QString::fromUtf8(location.file_name()).section(u'/', -1);
        line += QStringLiteral(" ➜ %1:%2 %3")
                    .arg(file)
                    .arg(location.line())
                    .arg(QString::fromUtf8(location.function_name()));
    }
    return line;
}

void log(LogLevel level, const QString& message, bool showLocation, std::source_location location) {
    const QString line = formatLogLine(level, message, showLocation, location);
    // The sink is copied under the lock and called after it is released, so a sink that logs again
    // or replaces the sink does not block on the mutex.
    LogSink sink;
    {
        QMutexLocker lock(&sinkMutex());
        sink = installedSink();
    }
    if (sink) {
        sink(level, line);
        return;
    }
    switch (level) {
        case LogLevel::info:
            qCInfo(varnoliLog).noquote() << line;
            break;
        case LogLevel::warn:
            qCWarning(varnoliLog).noquote() << line;
            break;
        default:
            qCCritical(varnoliLog).noquote() << line;
            break;
    }
}

void setLogSink(LogSink sink) {
    QMutexLocker lock(&sinkMutex());
    installedSink() = std::move(sink);
}

}  // namespace varnoli
