/*
 * Serves both collection views of the favourites screen from one object. Each call first checks
 * whether it was given the chip row. Chip requests are answered from the fixed headerDatasource,
 * and all other requests go to LibraryListAdapter. Chips are sized from their measured names, and
 * a chip tap reports its ContentType to the screen. For the favourites list, rowFor picks the
 * video row for video items and the song row for everything else.
 */
#include "screens/favourite-content/FavouriteContentAdapter.h"

#include "common/detail-page/DetailRows.h"
#include "screens/favourite-content/cells/FavHeaderCell.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

#include <limits>

namespace varnoli {

namespace {

// A chip is half as wide again as its name in a plain label.
constexpr double kChipWidthFactor = 1.5;
// Measuring against an unbounded size makes the label report the natural width of its text on one
// line.
constexpr double kUnbounded = std::numeric_limits<double>::max();

}  // namespace

FavouriteContentAdapter::FavouriteContentAdapter(FavouriteContentAdapterProtocol* screen,
                                                 ui::CollectionView* header)
    : LibraryListAdapter(screen),
      headerCollectionView(header),
      headerDatasource{
          {QStringLiteral("All"), ContentType::unknown}, {QStringLiteral("Songs"), ContentType::s},
          {QStringLiteral("Videos"), ContentType::v},    {QStringLiteral("Albums"), ContentType::r},
          {QStringLiteral("Artist"), ContentType::a},    {QStringLiteral("Podcast"), ContentType::podcast},
          {QStringLiteral("Playlist"), ContentType::p}},
      screen_(screen) {}

int FavouriteContentAdapter::numberOfItems(ui::CollectionView& collection, int section) {
    // The chip row has one item per headerDatasource entry (seven), in declaration order, with
    // "All" at index 0.
    return isHeader(collection) ? int(headerDatasource.size())
                                : LibraryListAdapter::numberOfItems(collection, section);
}

ui::CollectionViewCell* FavouriteContentAdapter::cellForItem(ui::CollectionView& collection,
                                                             const ui::IndexPath& path) {
    if (!isHeader(collection)) {
        return LibraryListAdapter::cellForItem(collection, path);
    }
    auto* chip = dequeueCell<FavHeaderCell>(collection, FavHeaderCell::kReuseIdentifier, path);
    chip->labelTitle->setText(headerDatasource.at(path.item).name);
    return chip;
}

std::optional<QSizeF> FavouriteContentAdapter::sizeForItem(ui::CollectionView& collection,
                                                           const ui::IndexPath& path) {
    if (!isHeader(collection)) {
        return LibraryListAdapter::sizeForItem(collection, path);
    }
    ui::Label measure;
    measure.setText(headerDatasource.at(path.item).name);
    // The chip is its name's width times 1.5: a 40-point name gives a 60-point chip. Its height
    // fills the chip row.
    const double nameWidth = measure.sizeThatFits(QSizeF(kUnbounded, kUnbounded)).width();
    return QSizeF(nameWidth * kChipWidthFactor, collection.bounds().height());
}

void FavouriteContentAdapter::didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) {
    if (!isHeader(collection)) {
        LibraryListAdapter::didSelectItem(collection, path);
    } else if (screen_) {
        screen_->onHeaderSelected(headerDatasource.at(path.item).type);
    }
}

LibraryRow FavouriteContentAdapter::rowFor(const SongDataModel& item) const {
    // The raw content type is converted to ContentType first; only a video becomes a video row.
    return ContentType(item.contentType) == ContentType::v ? LibraryRow::video : LibraryRow::song;
}

}  // namespace varnoli
