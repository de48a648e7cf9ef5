/*
 * Supplies the list screen's cells. An item whose content type is a song gets a SongsCell 64 high.
 * Any other item is converted to a video model and gets a VideoSongCell 72 high. Every row is the
 * screen's width less 32, with 8 between rows. Each row's more button gets a closure from
 * moreMenuOfRow, which looks up the item when pressed and hands it to onMoreMenu.
 */
#include "screens/latest-release-watch-later/LatestReleaseWatchLaterAdapter.h"

#include "common/DequeueCell.h"
#include "common/SongsCell.h"
#include "common/VideoSongCell.h"
#include "models/ContentConversions.h"
#include "models/ContentType.h"

namespace varnoli {

namespace {

const QString kSongsCell = QStringLiteral("SongsCell");
const QString kVideoSongCell = QStringLiteral("VideoSongCell");
constexpr double kSongRowHeight = 64;
constexpr double kVideoRowHeight = 72;
constexpr double kRowSpacing = 8;

bool isSong(const SongDataModel& item) {
    return ContentType(item.contentType) == ContentType::s;
}

}  // namespace

void LatestReleaseWatchLaterAdapter::registerViews(ui::CollectionView& collection) {
    collection.registerCell<SongsCell>(kSongsCell);
    collection.registerCell<VideoSongCell>(kVideoSongCell);
    registerFooter(collection);
}

ui::CollectionViewCell* LatestReleaseWatchLaterAdapter::cellForItem(ui::CollectionView& collection,
                                                                    const ui::IndexPath& path) {
    const SongDataModel& item = dataSource.at(path.item);
    if (isSong(item)) {
        // The identifier must match the one registered in registerViews; the text is what
        // dequeueCell is given for a cell it cannot make.
        auto& row = dequeueCell<SongsCell>(collection, kSongsCell, path, "Song cell load failed");
        row.configure(item);
        row.onMoreMenu = moreMenuOfRow(path.item);
        return &row;
    }
    auto& row = dequeueCell<VideoSongCell>(collection, kVideoSongCell, path, "Video cell load failed");
    row.configure(toVideoDataModel(item));
    row.onMorePreessed = moreMenuOfRow(path.item);
    return &row;
}

std::optional<QSizeF> LatestReleaseWatchLaterAdapter::sizeForItem(ui::CollectionView& /*collection*/,
                                                                  const ui::IndexPath& path) {
    const double height = isSong(dataSource.at(path.item)) ? kSongRowHeight : kVideoRowHeight;
    // The 32 matches the screen's 16-point content inset on both sides; a 375-wide screen gives
    // rows 343 wide.
    return QSizeF(ui::Screen::width() - 32, height);
}

std::optional<double> LatestReleaseWatchLaterAdapter::minimumLineSpacing(ui::CollectionView& /*collection*/,
                                                                         int /*section*/) {
    return kRowSpacing;
}

std::function<void()> LatestReleaseWatchLaterAdapter::moreMenuOfRow(int row) {
    // Only the row index is captured, so a reused cell or a list replaced by showList reads
    // whatever sits at that row when pressed.
    return [this, row] {
        if (row < dataSource.size()) {
            onMoreMenu(dataSource.at(row));
        }
    };
}

}  // namespace varnoli
