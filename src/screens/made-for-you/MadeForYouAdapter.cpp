/*
 * Serves two collection views with one adapter. The chip row given at construction, recognised by
 * isChipRow, shows three chips: artist, songs and album. Any other view shows the song list.
 * dataSource starts with 22 default entries, so the list has rows before any data arrives. Chip
 * widths come from measuring each title. Selection goes to didSelectChipItemAt or didSelectItemAt
 * with the item at the row.
 */
#include "screens/made-for-you/MadeForYouAdapter.h"

#include "common/DequeueCell.h"
#include "common/SongsCell.h"
#include "common/TextKeys.h"
#include "screens/made-for-you/cells/ChipCell.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/TextMeasurer.h"

namespace varnoli {

namespace {

constexpr int kPlaceholderRows = 22;
constexpr double kChipPadding = 32;
constexpr double kChipHeight = 30;
constexpr double kRowHeight = 64;

}  // namespace

MadeForYouAdapter::MadeForYouAdapter(ui::CollectionView* chipRow)
    : chipCollectionView(chipRow),
      chipDataSource{{localized(ChipTitleKey::artist), ChipType::Artist},
                     {localized(ChipTitleKey::songs), ChipType::Songs},
                     {localized(ChipTitleKey::album), ChipType::Album}},
      dataSource(kPlaceholderRows) {}

int MadeForYouAdapter::numberOfItems(ui::CollectionView& collection, int /*section*/) {
    // Each method first asks which view is calling, since this adapter answers for both.
    return int(isChipRow(collection) ? chipDataSource.size() : dataSource.size());
}

ui::CollectionViewCell* MadeForYouAdapter::cellForItem(ui::CollectionView& collection,
                                                       const ui::IndexPath& path) {
    if (isChipRow(collection)) {
        auto& chip =
            dequeueCell<ChipCell>(collection, ChipCell::kReuseIdentifier, path, "Chip cell load failed");
        chip.titleLabel->setText(chipDataSource.at(path.item).tittle);
        return &chip;
    }
    return &dequeueCell<SongsCell>(collection, QStringLiteral("SongsCell"), path, "Popular cell not load");
}

std::optional<QSizeF> MadeForYouAdapter::sizeForItem(ui::CollectionView& collection,
                                                     const ui::IndexPath& path) {
    if (isChipRow(collection)) {
        // Example: a title measured 48 wide on one line gives a chip 48 + 32 = 80 wide and 30
        // high.
        const QSizeF text = ui::TextMeasurer::current().measure(chipDataSource.at(path.item).tittle,
                                                                ChipCell::measuringFont(), 0, 1);
        return QSizeF(text.width() + kChipPadding, kChipHeight);
    }
    return QSizeF(ui::Screen::width() - 32, kRowHeight);
}

void MadeForYouAdapter::didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) {
    if (isChipRow(collection)) {
        // The index picks the entry from the list that belongs to the view that was tapped.
        didSelectChipItemAt(path, chipDataSource.at(path.item));
    } else {
        didSelectItemAt(path, dataSource.at(path.item));
    }
}

}  // namespace varnoli
