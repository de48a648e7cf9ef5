/*
 * Fakes for reachability, the audio session, the now-playing centre and background tasks. They
 * keep what was asked of them in public fields. The reachability and session fakes send events
 * through the shared NotificationCenter, so the code under test receives them on its usual
 * subscription path.
 */
#pragma once

#include "platform/NotificationCenter.h"
#include "platform/media/AudioSession.h"
#include "platform/media/BackgroundTasks.h"
#include "platform/media/NowPlayingCenter.h"
#include "platform/media/Reachability.h"

#include <QStringList>

#include <map>

namespace varnoli::test {

// Reachability a test switches by hand; each switch posts the change.
class FakeReachability final : public platform::Reachability {
    Q_OBJECT

public:
    Connection connection() const override { return current; }
    bool startNotifier() override {
        notifying = true;
        return true;
    }
    void stopNotifier() override { notifying = false; }

    void change(Connection connection) {
        current = connection;
        // Sets the state before posting, so an observer that reads connection() in its handler
        // sees the new value; the fake itself goes along as the notification's object.
        platform::NotificationCenter::shared().post(changedNotification, QVariant::fromValue<QObject*>(this));
    }

    Connection current = Connection::wifi;
    bool notifying = false;
};

// Records what was asked of the session; posts its notifications on request.
class FakeAudioSession final : public platform::AudioSession {
public:
    bool setPlaybackCategory() override {
        calls << QStringLiteral("category");
        return true;
    }
    bool setActive(bool active) override {
        // Each call appends in order, for example category, active, inactive, so a test can check
        // the exact sequence.
        calls << (active ? QStringLiteral("active") : QStringLiteral("inactive"));
        return true;
    }

    static void postInterruptionBegan() {
        platform::NotificationCenter::shared().post(
            interruptionNotification, {}, {{interruptionTypeKey, static_cast<int>(InterruptionType::began)}});
    }
    // The option value is the shouldResume flag when asked for, otherwise 0.
    static void postInterruptionEnded(bool shouldResume) {
        platform::NotificationCenter::shared().post(
            interruptionNotification, {},
            {{interruptionTypeKey, static_cast<int>(InterruptionType::ended)},
             {interruptionOptionKey, shouldResume ? static_cast<int>(InterruptionOption::shouldResume) : 0}});
    }
    // Static like the interruption posts, so a test can post any session notification by name
    // without an instance.
    static void post(const QString& name) { platform::NotificationCenter::shared().post(name); }

    QStringList calls;
};

class FakeNowPlayingCenter final : public platform::NowPlayingCenter {
public:
    void setNowPlayingInfo(const std::optional<platform::NowPlayingInfo>& value) override { info = value; }
    std::optional<platform::NowPlayingInfo> nowPlayingInfo() const override { return info; }
    void setCommandHandler(CommandHandler value) override { handler = std::move(value); }

    std::optional<platform::NowPlayingInfo> info;
    CommandHandler handler;
};

// Grants numbered tasks (or the invalid one) and lets a test expire them.
class FakeBackgroundTasks final : public platform::BackgroundTaskCreator {
public:
    TaskIdentifier beginBackgroundTask(std::function<void()> expirationHandler) override {
        // Each grant is one past the previous one, starting one past invalidTask. With
        // grantsInvalid set, every grant returns invalidTask, and its handler replaces the one
        // stored before under that key.
        const TaskIdentifier task = grantsInvalid ? invalidTask : ++lastTask;
        expirations[task] = std::move(expirationHandler);
        ++begun;
        return task;
    }
    // This only records the call; the task's expiration handler stays stored.
    void endBackgroundTask(TaskIdentifier task) override { ended.push_back(task); }

    // at() throws when the task was never granted. The handler is not removed, so the same task
    // can be expired again.
    void expire(TaskIdentifier task) { expirations.at(task)(); }

    bool grantsInvalid = false;
    TaskIdentifier lastTask = invalidTask;
    int begun = 0;
    std::vector<TaskIdentifier> ended;
    std::map<TaskIdentifier, std::function<void()>> expirations;
};

}  // namespace varnoli::test
