#pragma once

#include "models/feature/PivorellResponse.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

struct Patch;
struct PatchModel;

// What the home feed's rows ask of the screen: the next page, and one
// operation per kind of tap.
class HomeAdapterProtocol {
public:
    virtual ~HomeAdapterProtocol() = default;

    virtual void loadMore() = 0;
    virtual void seeAll(const Patch& with) = 0;
    virtual void onItemPressed(const PatchModel& item, const QString& patchCode) = 0;
    // `artist` carries its section's code as its patchCode.
    virtual void onArtistPressed(const PatchModel& artist, const QList<PatchModel>& allArtist) = 0;
    virtual void onSongsPressed(const QList<PatchModel>& items, qint64 index, const QString& patchCode) = 0;
    virtual void onVideoPressed(qint64 index, const Patch& patch) = 0;
    virtual void onPodcastShowPressed(const PatchModel& item, const QString& patchCode) = 0;
    virtual void onPodcastLivePressed(const PatchModel& item, const QString& patchCode) = 0;
    // The links are absent until they have been fetched.
    virtual void onPivorellPressed(const std::optional<DataClass>& data, const QString& patchCode) = 0;
    virtual void onPivorellTopChartPressed(const std::optional<DataClass>& data,
                                           const QString& patchCode) = 0;
    virtual void onMyDownloadPressed() = 0;
    virtual void onWatchLaterPressed() = 0;
    virtual void onMyPlaylistPressed() = 0;
    virtual void onMyFavouritePressed() = 0;
    virtual void onBannerItemPressed(const PatchModel& item) = 0;
};

}  // namespace varnoli
