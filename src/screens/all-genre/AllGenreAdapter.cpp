/*
 * Feeds and lays out the genre grid: sections of titled cards, each under a header. Titles come
 * from `headerList` and `dataSource`, which the constructor fills with placeholder titles. Sizes
 * put two cards side by side, and taps go out through `didSelectItemAt` with the card's title.
 */
#include "screens/all-genre/AllGenreAdapter.h"

#include "common/DequeueCell.h"
#include "screens/all-genre/cells/GenreCell.h"
#include "screens/all-genre/cells/GenreHeader.h"
#include "ui/Label.h"
#include "ui/Screen.h"

#include <cmath>

namespace varnoli {

namespace {

// 5 sections of 4 cards each, and every title is the mood placeholder.
constexpr int kSections = 5;
constexpr int kGenresPerSection = 4;
constexpr double kSpacing = 16;
constexpr double kHeaderHeight = 50;

// Until the service lists genres, every section and card stands for the mood lists.
QString moodTitle() {
    return QStringLiteral("My Mood");
}

}  // namespace

AllGenreAdapter::AllGenreAdapter()
    : headerList(kSections, moodTitle()),
      dataSource(kSections, QList<QString>(kGenresPerSection, moodTitle())) {}

void AllGenreAdapter::registerViews(ui::CollectionView& collection) {
    collection.registerCell<GenreCell>(GenreCell::kReuseIdentifier);
    collection.registerSupplementaryView<GenreHeader>(ui::SupplementaryKind::Header,
                                                      GenreHeader::kReuseIdentifier);
}

int AllGenreAdapter::numberOfSections(ui::CollectionView& /*collection*/) {
    return int(headerList.size());
}

int AllGenreAdapter::numberOfItems(ui::CollectionView& /*collection*/, int section) {
    // `value` gives an empty list for a section past the end, so such a section has 0 items
    // instead of failing.
    return int(dataSource.value(section).size());
}

ui::CollectionViewCell* AllGenreAdapter::cellForItem(ui::CollectionView& collection,
                                                     const ui::IndexPath& path) {
    auto& cell =
        dequeueCell<GenreCell>(collection, GenreCell::kReuseIdentifier, path, "Popular cell not load");
    // `at` takes for granted that the path comes from the counts above.
    cell.titleLabel->setText(dataSource.at(path.section).at(path.item));
    return &cell;
}

ui::CollectionReusableView* AllGenreAdapter::viewForSupplementaryElement(ui::CollectionView& collection,
                                                                         ui::SupplementaryKind kind,
                                                                         const ui::IndexPath& path) {
    // Only headers exist; any other supplementary kind gets no view.
    if (kind != ui::SupplementaryKind::Header) {
        return nullptr;
    }
    auto* header = qobject_cast<GenreHeader*>(
        collection.dequeueReusableSupplementaryView(kind, GenreHeader::kReuseIdentifier, path));
    if (header == nullptr) {
        // A header that fails to dequeue or cast stops the program.
        qFatal("Header cell load failed");
    }
    header->titleLabel->setText(headerList.at(path.section));
    return header;
}

// Two cards and one gap between the two side insets, half as high as wide.
std::optional<QSizeF> AllGenreAdapter::sizeForItem(ui::CollectionView& /*collection*/,
                                                   const ui::IndexPath& /*path*/) {
    // 48 is the 16 left and 16 right insets plus the 16 gap. A 390-wide screen gives cards 171
    // wide and floor(85.5) + 10 = 95 high. A screen narrower than 48 gives 0 × 10.
    const double width = std::max(0.0, std::floor((ui::Screen::width() - 48) * 0.5));
    return QSizeF(width, std::floor(width * 0.5) + 10);
}

std::optional<double> AllGenreAdapter::minimumLineSpacing(ui::CollectionView& /*collection*/,
                                                          int /*section*/) {
    return kSpacing;
}

std::optional<double> AllGenreAdapter::minimumInteritemSpacing(ui::CollectionView& /*collection*/,
                                                               int /*section*/) {
    return kSpacing;
}

std::optional<QSizeF> AllGenreAdapter::referenceSizeForHeader(ui::CollectionView& /*collection*/,
                                                              int /*section*/) {
    return QSizeF(ui::Screen::width(), kHeaderHeight);
}

void AllGenreAdapter::didSelectItem(ui::CollectionView& /*collection*/, const ui::IndexPath& path) {
    // The card's title goes out with its path.
    didSelectItemAt(path, dataSource.at(path.section).at(path.item));
}

}  // namespace varnoli
