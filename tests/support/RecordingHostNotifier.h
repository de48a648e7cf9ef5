/*
 * One template records the callbacks of either notifier interface by appending each call to calls
 * as formatted text. A test then compares the whole ordered list at once.
 */
#pragma once

#include <varnoli/VarnoliCoreNotifier.h>
#include <varnoli/VarnoliLogNotifier.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace varnoli::test {

// One host callback as it arrived, written as "name(arguments)" so a test can
// compare whole sequences.
template <class Interface>
class RecordingNotifier : public Interface {
public:
    QStringList calls;

    void tokenStatus(bool token, const std::optional<QString>& error) override {
        // Booleans print as words, for example tokenStatus(true, nil) for a token that arrived
        // with no error.
        calls << QStringLiteral("tokenStatus(%1, %2)").arg(token ? "true" : "false", text(error));
    }
    void patchError(const QString& error) override { calls << QStringLiteral("patchError(%1)").arg(error); }
    void pivorellError(const std::optional<QString>& error) override {
        calls << QStringLiteral("pivorellError(%1)").arg(text(error));
    }
    void rcError(const std::optional<QString>& error) override {
        calls << QStringLiteral("rcError(%1)").arg(text(error));
    }
    void shareContentWithRC(const QString& rc) override {
        calls << QStringLiteral("shareContentWithRC(%1)").arg(rc);
    }

private:
    // An absent value prints as nil, so rcError(nil) differs from an empty string, which prints as
    // rcError().
    static QString text(const std::optional<QString>& value) {
        return value ? *value : QStringLiteral("nil");
    }
};

using RecordingHostNotifier = RecordingNotifier<VarnoliCoreNotifier>;
using RecordingLogNotifier = RecordingNotifier<VarnoliLogNotifier>;

}  // namespace varnoli::test
