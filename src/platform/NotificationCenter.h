#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace varnoli::platform {

struct Notification {
    QString name;
    QVariant object;
    QVariantMap userInfo;
};

// Named broadcasts inside the library ("musicState", "currentMusicIndex", ...).
// Posting delivers synchronously, on the posting thread, to every observer
// registered for the name at that moment.
class NotificationCenter {
public:
    using Observer = std::function<void(const Notification&)>;
    using Token = quint64;

    static NotificationCenter& shared();
    static std::unique_ptr<NotificationCenter> makeDefault();

    NotificationCenter() = default;
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // The observer, and what its closure holds, is dropped as `context` is
    // destroyed; with no context it stays until removed.
    Token addObserver(const QString& name, QObject* context, Observer observer);
    void removeObserver(Token token);
    void removeObservers(const QObject* context);

    void post(const QString& name, const QVariant& object = {}, const QVariantMap& userInfo = {});

private:
    struct Entry {
        Token token;
        QString name;
        // Never dangles: the entry goes as its context is destroyed.
        const QObject* context;
        Observer observer;
        QMetaObject::Connection contextGone;
    };

    void removeWhere(const std::function<bool(const Entry&)>& matches);

    QMutex mutex_;
    std::vector<Entry> entries_;
    Token nextToken_ = 1;
};

}  // namespace varnoli::platform
