/*
 * Keeps one copy of the songs for the request and moves the other into the reply handler, which
 * marks them in place before calling `done`.
 */
#include "common/detail-page/CallerTuneMarks.h"

#include "api/RBT.h"

#include <algorithm>

namespace varnoli {

void checkCallerTunes(QList<SongDataModel> songs,
                      std::function<void(const QList<SongDataModel>& songs, bool answered)> done,
                      const QObject* context) {
    // The request gets its own copy because `songs` is moved into the handler in the same call,
    // and argument evaluation order is unspecified, so passing `songs` itself could hand over an
    // already moved-from list.
    const QList<SongDataModel> asked = songs;
    APIServiceCore::RBT::checkContentsForRBT(
        asked,
        [songs = std::move(songs),
         done = std::move(done)](std::expected<QList<RBTModel>, platform::HttpError> tunes) mutable {
            // On a failed request every song keeps the `isRBT` value it came with, and `done`
            // still runs, with `answered` false.
            if (tunes) {
                for (SongDataModel& song : songs) {
                    // Each song is checked against the whole answer. Entries whose `isTune` is
                    // false never mark a song, and a song that no entry matches is set to false.
                    song.isRBT = std::ranges::any_of(*tunes, [&song](const RBTModel& tune) {
                        return tune.isTune && tune.contentID == song.contentID;
                    });
                }
            }
            done(songs, tunes.has_value());
        },
        context);
}

}  // namespace varnoli
