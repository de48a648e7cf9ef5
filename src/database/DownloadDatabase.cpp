#include "api/DownloadedFiles.h"
#include "database/DatabaseHandler.h"
#include "database/StoreOperations.h"

namespace varnoli {

std::optional<SongDownload> DatabaseHandler::getSongBy(const QString& contentId) const {
    // Asked for every row a list shows: stops at the first match, and a
    // failure just reads as "not downloaded".
    return store::first<SongDownload>(
        context, {.predicate = Predicate::equals(&ContentAttributes::contentID, contentId), .fetchLimit = 1},
        store::FetchFailure::silent);
}

void DatabaseHandler::saveSong(const SongDataModel& song) const {
    if (store::insertUnlessStored(context, getSongBy(song.contentID), ContentAttributes::fromContent(song),
                                  QStringLiteral("Al ready download"))) {
        saveContext();
    }
}

void DatabaseHandler::removeSong(const QString& contentId) const {
    const std::optional<SongDownload> stored = getSongBy(contentId);
    if (!stored) {
        return;
    }
    context.deleteObject(*stored);
    // The file goes only once the record is gone for good, so a failed save
    // never leaves a record whose file is missing.
    if (saveContext()) {
        removeItemFromDirectory(stored->playURL.value_or(QString()));
    }
}

std::optional<QList<SongDataModel>> DatabaseHandler::fetchAll() const {
    return store::songs<SongDownload>(context);
}

std::optional<QList<SongDataModel>> DatabaseHandler::fetchSong() const {
    return store::songs<SongDownload>(
        context, Predicate::equalsIgnoringCase(&ContentAttributes::contentType, QStringLiteral("S")));
}

std::optional<QList<SongDataModel>> DatabaseHandler::fetchVideo() const {
    return store::songs<SongDownload>(
        context, Predicate::equals(&ContentAttributes::contentType, QStringLiteral("V")));
}

std::optional<QList<SongDataModel>> DatabaseHandler::fetchPodcast() const {
    return store::songs<SongDownload>(
        context, Predicate::beginsWith(&ContentAttributes::contentType, QStringLiteral("PD")));
}

}  // namespace varnoli
