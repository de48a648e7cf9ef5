/*
 * Stands in for the screen behind the home adapter, turning each callback into one text line
 * appended to calls, so a test can compare that list with the requests it expects from the rows.
 * Nothing is forwarded anywhere. Each line is a short word for the callback followed by what tells
 * its arguments apart, such as content ids, patch codes, indexes or list sizes.
 */
#pragma once

// A screen stand-in that records what the home feed's rows ask of it.

#include "models/feature/HomeResponse.h"
#include "screens/home/HomeAdapterProtocol.h"

#include <QStringList>

namespace varnoli::test {

// Records each call as one line: the operation and what identifies its arguments.
class RecordingHomeScreen : public HomeAdapterProtocol {
public:
    void loadMore() override { calls << QStringLiteral("loadMore"); }
    void seeAll(const Patch& with) override { calls << QStringLiteral("seeAll ") + with.code; }
    void onItemPressed(const PatchModel& item, const QString& patchCode) override {
        // Dereferences contentID without a check, so the item must carry an id, as those built by
        // homeItem do.
        calls << QStringLiteral("item %1 %2").arg(*item.contentID, patchCode);
    }
    void onArtistPressed(const PatchModel& artist, const QList<PatchModel>& allArtist) override {
        // The first arg fills %1 and %2 and the second fills %3. An artist with no patch code
        // gives "artist A0  of 3", with an empty code between the spaces.
        calls << QStringLiteral("artist %1 %2 of %3")
                     .arg(*artist.contentID, artist.patchCode.value_or(QString()))
                     .arg(allArtist.size());
    }
    void onSongsPressed(const QList<PatchModel>& items, qint64 index, const QString& patchCode) override {
        calls << QStringLiteral("songs %1 of %2 %3").arg(index).arg(items.size()).arg(patchCode);
    }
    void onVideoPressed(qint64 index, const Patch& patch) override {
        calls << QStringLiteral("video %1 %2").arg(index).arg(patch.code);
    }
    void onPodcastShowPressed(const PatchModel& item, const QString& patchCode) override {
        calls << QStringLiteral("show %1 %2").arg(*item.contentID, patchCode);
    }
    void onPodcastLivePressed(const PatchModel& item, const QString& patchCode) override {
        calls << QStringLiteral("live %1 %2").arg(*item.contentID, patchCode);
    }
    void onPivorellPressed(const std::optional<DataClass>& data, const QString& patchCode) override {
        // Writes "none" in place of the link when no data came, as in "pivorell none C".
        calls
            << QStringLiteral("pivorell %1 %2").arg(data ? data->pwaURL : QStringLiteral("none"), patchCode);
    }
    void onPivorellTopChartPressed(const std::optional<DataClass>& data, const QString& patchCode) override {
        calls << QStringLiteral("topChart %1 %2")
                     .arg(data ? data->pwatopchartURL : QStringLiteral("none"), patchCode);
    }
    void onMyDownloadPressed() override { calls << QStringLiteral("myDownload"); }
    void onWatchLaterPressed() override { calls << QStringLiteral("watchLater"); }
    void onMyPlaylistPressed() override { calls << QStringLiteral("myPlaylist"); }
    void onMyFavouritePressed() override { calls << QStringLiteral("myFavourite"); }
    void onBannerItemPressed(const PatchModel& item) override {
        calls << QStringLiteral("banner ") + *item.contentID;
    }

    QStringList calls;
};

}  // namespace varnoli::test
