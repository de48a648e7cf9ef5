#include "entry/HostChannel.h"

#include "api/DownloadedFiles.h"
#include "base/ServiceContext.h"
#include "core/Log.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "entry/ZRWrapper.h"
#include "platform/DownloadManager.h"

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
    // The library starts here: files of earlier versions take their items'
    // names before anything plays, lists or removes them.
    if (const std::optional<QList<SongDataModel>> downloads = DatabaseHandler{viewContext()}.fetchAll()) {
        renameEarlierDownloads(*downloads);
    }
    // Made before any download, it removed what downloads killed with an
    // earlier run left; what it could not remove is told.
    for (const QString& reason : platform::DownloadManager::shared().leftAtStart()) {
        log(LogLevel::alert, reason);
    }
    auto entry = std::make_unique<LibraryEntry>();
    entry->channel = std::make_shared<HostChannel>();
    entry->wrapper = std::make_shared<ZRWrapper>(entry->channel);
    return entry;
}

}  // namespace varnoli
