/*
 * Keeps the watch-later list: saving and removal both look the video up by content ID first, and
 * the context is saved only after a change.
 */
#include "database/DatabaseHandler.h"
#include "database/StoreOperations.h"

namespace varnoli {

std::optional<QList<SongDataModel>> DatabaseHandler::fetchAllWatchLater() const {
    return store::songs<WatchLater>(context);
}

void DatabaseHandler::saveWatchLater(const VideoDataModel& video) const {
    // A stored match is passed in so the same video is not added twice.
    if (store::insertUnlessStored(context, getVideoBy(video.contentID), ContentAttributes::fromContent(video),
                                  QStringLiteral("Allready added "))) {
        saveContext();
    }
}

std::optional<WatchLater> DatabaseHandler::getVideoBy(const QString& videoId) const {
    return store::first<WatchLater>(context,
                                    {.predicate = Predicate::equals(&ContentAttributes::contentID, videoId)});
}

void DatabaseHandler::removeWatchLaterBy(const QString& videoId) const {
    const std::optional<WatchLater> stored = getVideoBy(videoId);
    if (!stored) {
        // An unknown ID only logs; nothing is deleted or saved.
        log(LogLevel::info, QStringLiteral("Video not saved"));
        return;
    }
    context.deleteObject(*stored);
    saveContext();
}

}  // namespace varnoli
