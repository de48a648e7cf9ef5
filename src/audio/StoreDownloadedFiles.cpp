#include "audio/StoreDownloadedFiles.h"

#include "api/DownloadedFiles.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"

namespace varnoli {

// Looks up the download record in the given context or, without one, the shared view context. A
// file is returned only if the record has a play URL and that file still exists.
std::optional<QString> StoreDownloadedFiles::downloadedFileURL(const QString& contentId) {
    ManagedObjectContext& context = context_ != nullptr ? *context_ : viewContext();
    const std::optional<SongDownload> record = DatabaseHandler{context}.getSongBy(contentId);
    if (!record || !record->playURL) {
        return std::nullopt;
    }
    const auto [exists, fileURL] = checkFileExists(*record->playURL);
    return exists ? std::optional(fileURL) : std::nullopt;
}

}  // namespace varnoli
