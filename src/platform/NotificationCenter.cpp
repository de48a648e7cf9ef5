#include "platform/NotificationCenter.h"

#include "base/ServiceContext.h"

#include <algorithm>

namespace varnoli::platform {

NotificationCenter& NotificationCenter::shared() {
    return service<NotificationCenter>();
}

std::unique_ptr<NotificationCenter> NotificationCenter::makeDefault() {
    return std::unique_ptr<NotificationCenter>(new NotificationCenter);
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, QObject* context,
                                                          Observer observer) {
    QMutexLocker lock(&mutex_);
    const Token token = nextToken_++;
    entries_.push_back({token, name, context, context != nullptr, std::move(observer)});
    return token;
}

void NotificationCenter::removeObserver(Token token) {
    QMutexLocker lock(&mutex_);
    std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
}

void NotificationCenter::removeObservers(const QObject* context) {
    QMutexLocker lock(&mutex_);
    std::erase_if(entries_, [context](const Entry& e) { return e.hasContext && e.context == context; });
}

void NotificationCenter::post(const QString& name, const QVariant& object, const QVariantMap& userInfo) {
    // Deliver from a snapshot, so observers may add or remove observers while being called.
    std::vector<std::pair<Token, Observer>> targets;
    {
        QMutexLocker lock(&mutex_);
        std::erase_if(entries_, [](const Entry& e) { return e.hasContext && e.context.isNull(); });
        for (const Entry& e : entries_) {
            if (e.name == name) {
                targets.emplace_back(e.token, e.observer);
            }
        }
    }
    const Notification notification{name, object, userInfo};
    for (const auto& [token, observer] : targets) {
        bool stillRegistered = false;
        {
            QMutexLocker lock(&mutex_);
            stillRegistered = std::ranges::any_of(entries_, [token](const Entry& e) {
                return e.token == token && (!e.hasContext || !e.context.isNull());
            });
        }
        if (stillRegistered) {
            observer(notification);
        }
    }
}

}  // namespace varnoli::platform
