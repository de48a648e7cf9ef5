/*
 * Copies the server's favourites into the store by fetching the five kinds in kSteps one at a
 * time, each request sent from the previous reply's callback. A shared SyncRun carries the
 * gathered items and the success flag across these callbacks, and finish writes them all in one
 * call once the chain ends, however it ends.
 */
#include "entry/FavouriteSync.h"

#include "api/Favourite.h"
#include "core/AppData.h"
#include "core/Log.h"
#include "database/DatabaseHandler.h"

#include <array>
#include <memory>

namespace varnoli {

namespace {

struct SyncStep {
    ContentType::Case contentType;
    const char* handledText;
};

constexpr std::array kSteps{
    SyncStep{ContentType::s, "Favourite Song"},          SyncStep{ContentType::v, "Favourite video"},
    SyncStep{ContentType::podcast, "Favourite Podcast"}, SyncStep{ContentType::r, "Favourite Podcast"},
    SyncStep{ContentType::a, "Favourite Artist"},
};

struct SyncRun {
    QList<SongDataModel> items;
    bool everyFetchSucceeded = true;
};

void finish(const SyncRun& run) {
    const bool stored = DatabaseHandler{viewContext()}.addAllToFavourite(run.items);
    // Both every fetch and the write must succeed for the sync to be marked done.
    if (run.everyFetchSucceeded && stored) {
        AppData::shared().setIsFetchFavourite(true);
    }
}

void fetchStep(std::size_t index, const std::shared_ptr<SyncRun>& run) {
    // Reached after the last reply: with five steps, index 5 ends the chain.
    if (index == kSteps.size()) {
        finish(*run);
        return;
    }
    APIServiceCore::Favourite::fetchFavouriteBy(
        ContentType(kSteps[index].contentType),
        [index, run](std::expected<FavouriteFetchResponse, platform::HttpError> result) {
            if (!result && result.error().kind == platform::HttpError::Kind::Configuration) {
                // Neither this step nor any later one can be sent; keep what came.
                run->everyFetchSucceeded = false;
                finish(*run);
                return;
            }
            // Any other failure is logged and the chain goes on, so later kinds are still fetched
            // and stored, but the flag stays unset and the next sign-in runs the sync again.
            if (result) {
                for (const FavouriteResponseModel& item : result->data) {
                    run->items.append(item.toSongDataModel());
                }
            } else {
                log(LogLevel::alert, result.error().description);
                run->everyFetchSucceeded = false;
            }
            log(LogLevel::info, QString::fromLatin1(kSteps[index].handledText));
            fetchStep(index + 1, run);
        });
}

}  // namespace

void fetchAllFavourite() {
    if (AppData::shared().isFetchFavourite()) {
        return;
    }
    fetchStep(0, std::make_shared<SyncRun>());
}

}  // namespace varnoli
