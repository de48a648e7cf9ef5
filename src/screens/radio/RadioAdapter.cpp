/*
 * Backs the radio list with one row per station. Each row is as wide as the screen less the side
 * insets and as tall as the row class asks. A tapped station goes to the screen only while the
 * screen exists.
 */
#include "screens/radio/RadioAdapter.h"

#include "screens/radio/cells/RadioCell.h"
#include "ui/CollectionView.h"
#include "ui/Screen.h"

namespace varnoli {

namespace {
// The 16-point list insets on the left and right together.
constexpr double kHorizontalInsets = 32;
}  // namespace

int RadioAdapter::numberOfItems(ui::CollectionView&, int) {
    return int(dataSource.size());
}

ui::CollectionViewCell* RadioAdapter::cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) {
    auto* cell = collection.dequeueReusableCell<RadioCell>(kCellIdentifier, path);
    if (cell == nullptr) {
        // A missing registration ends the program here, since no row can be drawn.
        qFatal("Varnoli_ZR/RadioAdapter: no RadioCell under \"RadioCell\"");
    }
    cell->configure(dataSource.at(path.item));
    return cell;
}

std::optional<QSizeF> RadioAdapter::sizeForItem(ui::CollectionView&, const ui::IndexPath&) {
    // For example, a 400-point screen gives rows 368 points wide.
    return QSizeF(ui::Screen::width() - kHorizontalInsets, RadioCell::kItemHeight);
}

void RadioAdapter::didSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    // The bounds check skips a tap on an index the list no longer holds after a reload.
    if (RadioAdapterProtocol* screen = delegate.get(); screen != nullptr && path.item < dataSource.size()) {
        screen->didSelectStation(dataSource.at(path.item));
    }
}

}  // namespace varnoli
