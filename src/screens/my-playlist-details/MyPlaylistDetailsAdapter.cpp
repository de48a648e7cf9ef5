/*
 * Feeds the user playlist page's collection view: section 0 is the header cell built from the
 * playlist, and section 1 holds one song row per entry of dataSource. update rebuilds dataSource
 * from the playlist's songs, so callers reload the view after it. Sizes, insets and the footer
 * depend on the section. Only song rows can be selected, and a selection reaches the page through
 * the weak delegate.
 */
#include "screens/my-playlist-details/MyPlaylistDetailsAdapter.h"

#include "common/SongsCell.h"
#include "common/detail-page/AlbumTopCell.h"
#include "ui/CollectionView.h"
#include "ui/GradientLayer.h"
#include "ui/Screen.h"

#include <algorithm>
#include <iterator>

namespace varnoli {

namespace {
constexpr double kSongsMargin = 16;
}  // namespace

MyPlaylistDetailsAdapter::MyPlaylistDetailsAdapter(MyPlaylistDetailsAdapterProtocol* owner,
                                                   const UserPlaylistModel& top,
                                                   std::shared_ptr<ui::GradientLayer> gradient)
    : delegate(owner), gradientLayer(std::move(gradient)) {
    // Fills topData and dataSource before the view first asks for counts.
    update(top);
}

void MyPlaylistDetailsAdapter::update(const UserPlaylistModel& top) {
    topData = top;
    // Cleared first so a second update replaces the rows instead of appending to them; a playlist
    // without song data yields no rows.
    dataSource.clear();
    std::ranges::transform(top.data.value_or(QList<UserPlaylistSongModel>()), std::back_inserter(dataSource),
                           &UserPlaylistSongModel::toSongDataModel);
}

int MyPlaylistDetailsAdapter::numberOfSections(ui::CollectionView&) {
    // songs is the last section, so this returns 2.
    return songs + 1;
}

int MyPlaylistDetailsAdapter::numberOfItems(ui::CollectionView&, int section) {
    return section == songs ? int(dataSource.size()) : 1;
}

ui::CollectionViewCell* MyPlaylistDetailsAdapter::cellForItem(ui::CollectionView& collection,
                                                              const ui::IndexPath& path) {
    if (path.section == header) {
        auto* cell = dequeueCell<AlbumTopCell>(collection, QStringLiteral("AlbumTopCell"), path);
        // The second argument tells the header whether any songs exist.
        cell->configure(topData, !dataSource.isEmpty());
        cell->applyGradient(gradientLayer);
        // A page that has already gone leaves the header unwired.
        if (delegate) {
            wireHeader(*cell, delegate.get());
        }
        return cell;
    }
    auto* cell = dequeueCell<SongsCell>(collection, QStringLiteral("SongsCell"), path);
    fillSongRow(*cell, dataSource.at(path.item), delegate.get());
    return cell;
}

std::optional<QSizeF> MyPlaylistDetailsAdapter::sizeForItem(ui::CollectionView&, const ui::IndexPath& path) {
    const double width = ui::Screen::width() - kSideInsets;
    return path.section == header
               ? QSizeF(width, AlbumTopCell::kBaseHeight + AlbumTopCell::headerSubtitleSpace)
               : QSizeF(width, kSongHeight);
}

std::optional<ui::EdgeInsets> MyPlaylistDetailsAdapter::insetForSection(ui::CollectionView&, int section) {
    // The songs section gets kSongsMargin on two opposite edges and zero on the others; the header
    // gets no inset.
    return section == songs ? ui::EdgeInsets{kSongsMargin, 0, kSongsMargin, 0} : ui::EdgeInsets{};
}

std::optional<QSizeF> MyPlaylistDetailsAdapter::referenceSizeForFooter(ui::CollectionView&, int section) {
    // A zero size leaves the header section without a footer.
    return section == songs ? QSizeF(ui::Screen::width(), kFooterHeight) : QSizeF(0, 0);
}

bool MyPlaylistDetailsAdapter::shouldSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    return path.section == songs;
}

void MyPlaylistDetailsAdapter::didSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    if (path.section == songs && delegate) {
        delegate->didSelectSong(path.item);
    }
}

}  // namespace varnoli
