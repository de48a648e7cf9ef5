/*
 * Serves the podcast home's table from the landing sections in dataSource. Each section's code,
 * read by podcastPatchType with any unread code taken as unknown, picks that section's row count,
 * cell, height and tap behaviour. Carousel and tile sections get one horizontal row that itemsRow
 * feeds the whole item list. Trending sections get one configured row per item. Row callbacks
 * reach the screen through the weak delegate, so a tap after the screen is gone does nothing.
 */
#include "screens/podcast-home/PodcastHomeAdapter.h"

#include "common/AppColor.h"
#include "common/DequeueCell.h"
#include "screens/podcast-home/PodcastPatchType.h"
#include "screens/podcast-home/cells/PDHBhootCell.h"
#include "screens/podcast-home/cells/PDHTopCell.h"
#include "screens/podcast-home/cells/PDHTrendingNowCell.h"
#include "ui/Label.h"

#include <limits>

namespace varnoli {

namespace {

// Row heights per section kind; the tile height matches the 104 by 136 tiles of the tile row.
constexpr double kCarouselHeight = 96;
constexpr double kTrendingHeight = 190;
constexpr double kTilesHeight = 136;
constexpr double kTitleInset = 16;

// A title inset from the leading edge, over the page colour.
class SectionHeader : public ui::View {
public:
    explicit SectionHeader(const QString& title) : label_(new ui::Label) {
        setBackgroundColor(AppColor::background());
        label_->setText(title);
        label_->setTextColor(AppColor::textPrimary());
        label_->setFont(ui::Font::system(20, ui::Font::Weight::Bold));
        addSubview(label_);
    }

protected:
    // Only the left edge is inset, by 16 points; the label keeps the header's full height and
    // right edge.
    void layoutSubviews() override { label_->setFrame(bounds().adjusted(kTitleInset, 0, 0, 0)); }

private:
    ui::Label* label_;
};

// A carousel or tile row showing the section's items.
template <class Row>
Row& itemsRow(ui::TableView& table, const ui::IndexPath& path, const PodcastHomePatch& patch,
              std::function<void(const PodcastHomePatchItem&)> onItemPressed) {
    // A reused row may still hold another section's items and callback, so both are set anew, and
    // reloadItems comes last so the row's list reads the new ones.
    auto& row = dequeueCell<Row>(table, Row::kReuseIdentifier, path, "Podcast home row not load");
    row.dataSource = patch.data;
    row.onItemPressed = std::move(onItemPressed);
    row.reloadItems();
    return row;
}

}  // namespace

PodcastHomeAdapter::PodcastHomeAdapter(PodcastHomeAdapterProtocol* screen) : delegate(screen) {}

void PodcastHomeAdapter::registerCells(ui::TableView& table) {
    table.registerCell<PDHTopCell>(PDHTopCell::kReuseIdentifier);
    table.registerCell<PDHBhootCell>(PDHBhootCell::kReuseIdentifier);
    table.registerCell<PDHTrendingNowCell>(PDHTrendingNowCell::kReuseIdentifier);
    table.registerCell<ui::TableViewCell>(QStringLiteral("cell"));
}

int PodcastHomeAdapter::numberOfRows(ui::TableView& /*table*/, int section) {
    const PodcastHomePatch& patch = dataSource.at(section);
    // A code that podcastPatchType does not read becomes unknown, so such a section has 0 rows.
    switch (podcastPatchType(patch.patchType).value_or(PodcastPatchType::unknown)) {
        case PodcastPatchType::PP:
        case PodcastPatchType::SS:
            return 1;
        case PodcastPatchType::TN:
            // One row per episode: a trending section of 5 items has rows 0 to 4, each matching
            // patch.data at that index.
            return int(patch.data.size());
        case PodcastPatchType::unknown:
            return 0;
    }
    // Reached only by a value outside the four enumerators.
    return 0;
}

ui::TableViewCell* PodcastHomeAdapter::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    const PodcastHomePatch& patch = dataSource.at(path.section);
    switch (podcastPatchType(patch.patchType).value_or(PodcastPatchType::unknown)) {
        case PodcastPatchType::PP:
            // true makes a carousel item open as a whole show, while a tile below opens one
            // episode.
            return &itemsRow<PDHTopCell>(table, path, patch, opener(true));
        case PodcastPatchType::SS:
            return &itemsRow<PDHBhootCell>(table, path, patch, opener(false));
        case PodcastPatchType::TN: {
            auto& row = dequeueCell<PDHTrendingNowCell>(table, PDHTrendingNowCell::kReuseIdentifier, path,
                                                        "PDHTrendingNowCell not load");
            // path.item indexes the section's items directly, which holds because numberOfRows
            // gave this section one row per item.
            row.configure(patch.data.at(path.item));
            // Captures a copy of the weak delegate, not the adapter, and checks it on every tap,
            // so a row kept after the screen closes does nothing.
            row.onDownload = [screen = delegate](const SongDataModel& song) {
                if (screen) {
                    screen->download(song);
                }
            };
            return &row;
        }
        case PodcastPatchType::unknown:
            break;
    }
    // Sections of other kinds have no rows: only a wrong question comes here.
    return ui::make<ui::TableViewCell>();
}

// Opens the tapped item's page while the adapter lives.
std::function<void(const PodcastHomePatchItem&)> PodcastHomeAdapter::opener(bool isShow) {
    // The weak reference lets a row cell keep this callback after the adapter is destroyed; the
    // adapter and its delegate are both checked at each tap.
    return [adapter = WeakRef<PodcastHomeAdapter>(this), isShow](const PodcastHomePatchItem& item) {
        if (adapter && adapter->delegate) {
            adapter->delegate->openPodcast(item, isShow);
        }
    };
}

std::optional<double> PodcastHomeAdapter::heightForRow(ui::TableView& /*table*/, const ui::IndexPath& path) {
    switch (podcastPatchType(dataSource.at(path.section).patchType).value_or(PodcastPatchType::unknown)) {
        case PodcastPatchType::PP:
            return kCarouselHeight;
        case PodcastPatchType::TN:
            return kTrendingHeight;
        case PodcastPatchType::SS:
            return kTilesHeight;
        case PodcastPatchType::unknown:
            // Unknown sections have no rows, so no shown row gets this height.
            return 0.0;
    }
    return 0.0;
}

ui::View* PodcastHomeAdapter::viewForHeader(ui::TableView& /*table*/, int section) {
    // A fresh header view on every call, titled with the section's patchName.
    return new SectionHeader(dataSource.at(section).patchName);
}

std::optional<double> PodcastHomeAdapter::heightForFooter(ui::TableView& /*table*/, int /*section*/) {
    return std::numeric_limits<double>::denorm_min();
}

void PodcastHomeAdapter::didSelectRow(ui::TableView& /*table*/, const ui::IndexPath& path) {
    const PodcastHomePatch& patch = dataSource.at(path.section);
    // Only trending rows react to a row tap, playing the whole section from the tapped index;
    // carousel and tile sections take taps in their own item lists.
    if (podcastPatchType(patch.patchType) == PodcastPatchType::TN && delegate) {
        delegate->playTrending(path.item, patch.data);
    }
}

}  // namespace varnoli
