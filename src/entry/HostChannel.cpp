#include "entry/HostChannel.h"

#include "base/ServiceContext.h"
#include "entry/ZRWrapper.h"

namespace varnoli {

namespace {

template <class Method, class... Args>
void notifyHost(const std::weak_ptr<VarnoliCoreNotifier>& host, Method method, const Args&... args) {
    if (const auto alive = host.lock()) {
        ((*alive).*method)(args...);
    }
}

}  // namespace

void HostChannel::tokenStatus(bool token, const std::optional<QString>& error) {
    notifyHost(host, &VarnoliCoreNotifier::tokenStatus, token, error);
}

void HostChannel::patchError(const QString& error) {
    notifyHost(host, &VarnoliCoreNotifier::patchError, error);
}

void HostChannel::pivorellError(const std::optional<QString>& error) {
    notifyHost(host, &VarnoliCoreNotifier::pivorellError, error);
}

void HostChannel::rcError(const std::optional<QString>& error) {
    notifyHost(host, &VarnoliCoreNotifier::rcError, error);
}

void HostChannel::shareContentWithRC(const QString& rc) {
    notifyHost(host, &VarnoliCoreNotifier::shareContentWithRC, rc);
}

LibraryEntry& LibraryEntry::shared() {
    return service<LibraryEntry>();
}

std::unique_ptr<LibraryEntry> LibraryEntry::makeDefault() {
    auto entry = std::make_unique<LibraryEntry>();
    entry->channel = std::make_shared<HostChannel>();
    entry->wrapper = std::make_shared<ZRWrapper>(entry->channel);
    return entry;
}

}  // namespace varnoli
