#pragma once

#include "audio/AudioSources.h"

namespace varnoli {

class ManagedObjectContext;

// Downloaded files as the offline store records them: the file named by the
// download record's play URL, when it is still in the downloads folder.
class StoreDownloadedFiles final : public DownloadedFileFinder {
public:
    // Without a context, the library's shared store.
    explicit StoreDownloadedFiles(ManagedObjectContext* context = nullptr) : context_(context) {}

    std::optional<QString> downloadedFileURL(const QString& contentId) override;

private:
    ManagedObjectContext* context_;
};

}  // namespace varnoli
