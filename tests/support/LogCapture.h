/*
 * Installs a sink that appends each log line, without its level, to a list under a mutex, and
 * removes the sink on destruction; lines() returns a copy.
 */
#pragma once

#include "core/Log.h"

#include <QMutex>
#include <QStringList>

namespace varnoli::test {

// Collects the library's log lines while it lives.
class LogCapture {
public:
    LogCapture() {
        setLogSink([this](LogLevel, const QString& line) {
            QMutexLocker lock(&mutex_);
            lines_ << line;
        });
    }
    ~LogCapture() { setLogSink({}); }

    QStringList lines() const {
        QMutexLocker lock(&mutex_);
        return lines_;
    }

private:
    mutable QMutex mutex_;
    QStringList lines_;
};

}  // namespace varnoli::test
