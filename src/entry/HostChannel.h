#pragma once

#include <varnoli/VarnoliCoreNotifier.h>
#include <varnoli/VarnoliLogNotifier.h>

#include <memory>

namespace varnoli {

class ZRWrapper;

// The library's channel to the host: each report goes to the host's
// notifier while the host keeps it alive, and is dropped otherwise.
class HostChannel final : public VarnoliLogNotifier {
public:
    std::weak_ptr<VarnoliCoreNotifier> host;

    void tokenStatus(bool token, const std::optional<QString>& error) override;
    void patchError(const QString& error) override;
    void pivorellError(const std::optional<QString>& error) override;
    void rcError(const std::optional<QString>& error) override;
    void shareContentWithRC(const QString& rc) override;
};

// What the entry object keeps for the process, in the library's context:
// the channel to the host and the wrapper that does the work.
struct LibraryEntry {
    static LibraryEntry& shared();
    static std::unique_ptr<LibraryEntry> makeDefault();

    std::shared_ptr<HostChannel> channel;
    std::shared_ptr<ZRWrapper> wrapper;
};

}  // namespace varnoli
