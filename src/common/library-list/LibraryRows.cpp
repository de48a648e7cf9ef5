/*
 * Backs the library list. The adapter registers three cell kinds, picks one for each item through
 * rowFor, makes song rows 64 points tall and the rest 72, and hands taps and more-menu presses to
 * the owning screen through a weak reference. playAmongRows decides what a tap plays: a podcast
 * with a play URL, or an item of the s case, opens the music player over the rows of the same
 * kind, the v case opens the video player, and any other kind returns false so that the caller
 * opens a page instead.
 */
#include "common/library-list/LibraryRows.h"

#include "common/SongsCell.h"
#include "common/VideoSongCell.h"
#include "common/detail-page/DetailRows.h"
#include "coordinator/MainCoordinator.h"
#include "models/ContentConversions.h"
#include "models/ContentType.h"
#include "ui/CollectionView.h"
#include "ui/Screen.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace varnoli {

namespace {

constexpr double kSideInsets = 32;
constexpr double kSongHeight = 64;
constexpr double kOtherHeight = 72;

const QString kSongsCell = QStringLiteral("SongsCell");
const QString kVideoCell = QStringLiteral("VideoSongCell");
const QString kEmptyCell = QStringLiteral("UICollectionViewCell");

bool hasPlayURL(const SongDataModel& item) {
    // An absent URL and an empty one both count as none.
    return !item.playURL.value_or(QString()).isEmpty();
}

// The rows that play along with an item of `kind`: those of its kind, less
// episodes without a play URL, which stand for their show.
QList<SongDataModel> rowsOfKind(const QList<SongDataModel>& rows, ContentType::Case kind) {
    QList<SongDataModel> same;
    std::ranges::copy_if(rows, std::back_inserter(same), [kind](const SongDataModel& row) {
        // Only for podcasts does the play URL matter; rows of other kinds are kept whenever the
        // kind matches.
        return ContentType(row.contentType) == kind && (kind != ContentType::podcast || hasPlayURL(row));
    });
    return same;
}

// Opens the item's more menu while its screen lives.
std::function<void()> moreMenuOf(const SongDataModel& item, const WeakRef<LibraryRowsOwner>& owner) {
    return [item, owner] {
        // The closure holds a weak reference, so a cell kept after its screen closes does nothing.
        if (owner) {
            owner->openMoreMenu(item);
        }
    };
}

// Two rows of one item both start at the first.
std::optional<qint64> firstIndexOf(const QList<SongDataModel>& rows, const QString& contentID) {
    const auto found = std::ranges::find(rows, contentID, &SongDataModel::contentID);
    // The index is into the filtered rows, not the full list: in a filtered list of two rows,
    // tapping the second gives 1 even when rows of other kinds come before it in the full list.
    return found == rows.end() ? std::nullopt : std::optional<qint64>(found - rows.begin());
}

}  // namespace

void LibraryListAdapter::registerRows(ui::CollectionView& collection) {
    collection.registerCell<SongsCell>(kSongsCell);
    collection.registerCell<VideoSongCell>(kVideoCell);
    collection.registerCell<ui::CollectionViewCell>(kEmptyCell);
}

int LibraryListAdapter::numberOfItems(ui::CollectionView&, int) {
    return int(dataSource.size());
}

ui::CollectionViewCell* LibraryListAdapter::cellForItem(ui::CollectionView& collection,
                                                        const ui::IndexPath& path) {
    const SongDataModel& item = dataSource.at(path.item);
    // rowFor picks the cell, and an empty row falls through to a plain registered cell so that
    // every index gets one.
    switch (rowFor(item)) {
        case LibraryRow::song: {
            auto* cell = dequeueCell<SongsCell>(collection, kSongsCell, path);
            cell->configure(item);
            cell->onMoreMenu = moreMenuOf(item, delegate);
            return cell;
        }
        case LibraryRow::video: {
            auto* cell = dequeueCell<VideoSongCell>(collection, kVideoCell, path);
            cell->configure(toVideoDataModel(item));
            cell->onMorePreessed = moreMenuOf(item, delegate);
            return cell;
        }
        case LibraryRow::empty:
            break;
    }
    return dequeueCell<ui::CollectionViewCell>(collection, kEmptyCell, path);
}

std::optional<QSizeF> LibraryListAdapter::sizeForItem(ui::CollectionView&, const ui::IndexPath& path) {
    const bool isSong = rowFor(dataSource.at(path.item)) == LibraryRow::song;
    // The width is the screen's less 32 points of side insets, for example 375 - 32 = 343.
    return QSizeF(ui::Screen::width() - kSideInsets, isSong ? kSongHeight : kOtherHeight);
}

void LibraryListAdapter::didSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    if (delegate) {
        delegate->openItem(dataSource, dataSource.at(path.item));
    }
}

bool playAmongRows(MainCoordinator& coordinator, const QList<SongDataModel>& rows,
                   const SongDataModel& tapped) {
    const ContentType kind(tapped.contentType);
    switch (kind) {
        case ContentType::podcast:
            // An episode without a play URL is not played here; returning false lets the caller
            // open its page.
            if (!hasPlayURL(tapped)) {
                return false;
            }
            [[fallthrough]];
        case ContentType::s: {
            const QList<SongDataModel> songs = rowsOfKind(rows, kind);
            // When the tapped row is missing from the filtered rows nothing plays, yet returning
            // true still keeps the caller from opening a page.
            if (const std::optional<qint64> at = firstIndexOf(songs, tapped.contentID)) {
                coordinator.openMusicPlayer(songs, *at, std::nullopt, /*isRadio=*/false);
            }
            return true;
        }
        case ContentType::v: {
            const QList<SongDataModel> videoRows = rowsOfKind(rows, kind);
            if (const std::optional<qint64> at = firstIndexOf(videoRows, tapped.contentID)) {
                QList<VideoDataModel> videos;
                // Every filtered row is converted in order, so the index found among the rows
                // still points at the tapped video.
                std::ranges::transform(videoRows, std::back_inserter(videos),
                                       [](const SongDataModel& row) { return toVideoDataModel(row); });
                coordinator.gotoMusicVideoPlayer(videos, *at);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace varnoli
