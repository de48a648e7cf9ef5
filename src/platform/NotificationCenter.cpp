/*
 * Keeps observers in one vector under a mutex. Each entry holds a token counted up from 1, its
 * name, an optional context, and a connection that removes the entry when the context is
 * destroyed. post collects the matching observers under the lock, then calls each one outside it,
 * but only if its token is still registered, so an observer removed by an earlier one in the same
 * post is skipped. Removal moves matching entries out under the lock and disconnects and destroys
 * them after releasing it.
 */
#include "platform/NotificationCenter.h"

#include "base/ServiceContext.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace varnoli::platform {

NotificationCenter& NotificationCenter::shared() {
    return service<NotificationCenter>();
}

std::unique_ptr<NotificationCenter> NotificationCenter::makeDefault() {
    return std::unique_ptr<NotificationCenter>(new NotificationCenter);
}

NotificationCenter::~NotificationCenter() {
    for (const Entry& entry : entries_) {
        QObject::disconnect(entry.contextGone);
    }
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, QObject* context,
                                                          Observer observer) {
    QMutexLocker lock(&mutex_);
    const Token token = nextToken_++;
    QMetaObject::Connection contextGone;
    if (context != nullptr) {
        // This lambda captures `this`, so the connection is cut before the center goes, in
        // removeWhere or in the destructor.
        contextGone =
            QObject::connect(context, &QObject::destroyed, [this, token] { removeObserver(token); });
    }
    entries_.push_back({token, name, context, std::move(observer), contextGone});
    return token;
}

void NotificationCenter::removeObserver(Token token) {
    removeWhere([token](const Entry& e) { return e.token == token; });
}

void NotificationCenter::removeObservers(const QObject* context) {
    if (context != nullptr) {
        removeWhere([context](const Entry& e) { return e.context == context; });
    }
}

void NotificationCenter::removeWhere(const std::function<bool(const Entry&)>& matches) {
    std::vector<Entry> removed;
    {
        QMutexLocker lock(&mutex_);
        // stable_partition keeps the remaining entries in registration order, which is the order
        // post delivers in.
        const auto kept = std::stable_partition(entries_.begin(), entries_.end(), std::not_fn(matches));
        std::move(kept, entries_.end(), std::back_inserter(removed));
        entries_.erase(kept, entries_.end());
    }
    // Outside the lock: a closure's captures may post or remove observers as they go.
    for (const Entry& entry : removed) {
        QObject::disconnect(entry.contextGone);
    }
}

void NotificationCenter::post(const QString& name, const QVariant& object, const QVariantMap& userInfo) {
    // Deliver from a snapshot, so observers may add or remove observers while being called.
    std::vector<std::pair<Token, Observer>> targets;
    {
        QMutexLocker lock(&mutex_);
        for (const Entry& e : entries_) {
            if (e.name == name) {
                // The observer is copied, so removing its entry during delivery leaves this copy
                // callable.
                targets.emplace_back(e.token, e.observer);
            }
        }
    }
    const Notification notification{name, object, userInfo};
    for (const auto& [token, observer] : targets) {
        // Tokens are never reused, so a match means this very observer; one removed from another
        // thread after the check still runs this once.
        bool stillRegistered = false;
        {
            QMutexLocker lock(&mutex_);
            stillRegistered =
                std::ranges::any_of(entries_, [token](const Entry& e) { return e.token == token; });
        }
        if (stillRegistered) {
            observer(notification);
        }
    }
}

}  // namespace varnoli::platform
