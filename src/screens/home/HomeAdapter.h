#pragma once

#include "models/feature/HomeResponse.h"
#include "models/feature/PivorellResponse.h"
#include "ui/CollectionView.h"

#include <optional>

namespace varnoli {

class HomeAdapterProtocol;
class HomeRowCell;

// The home feed's list: one row per section, chosen and sized by the
// section's design, with the library shortcut row third when the host shows
// premium features, the footer below, and a call for the next page whenever
// the last row comes into view. Rows' taps become calls on the delegate.
class HomeAdapter : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    static constexpr double kSpacing = 16;
    static constexpr double kFooterHeight = 20;
    // Banners and the live row are 41 wide for 15 high.
    static constexpr double kBannerRatio = 15.0 / 41.0;
    // Plain cells for sections of a design this library does not know.
    static inline const QString kUnknownIdentifier = QStringLiteral("cell");

    // The delegate is the screen that owns this adapter.
    explicit HomeAdapter(HomeAdapterProtocol* delegate);

    // Registers every row the feed shows, and the footer, on `collection`.
    static void registerRows(ui::CollectionView& collection);

    // Appends a page of sections.
    void addPatches(const QList<Patch>& patches);

    QList<Patch> dataSource;
    // The caller-tune page links, once fetched.
    std::optional<DataClass> pivorell;

    int numberOfItems(ui::CollectionView&, int) override { return int(dataSource.size()); }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    ui::CollectionReusableView* viewForSupplementaryElement(ui::CollectionView& collection,
                                                            ui::SupplementaryKind kind,
                                                            const ui::IndexPath& path) override;

    std::optional<QSizeF> sizeForItem(ui::CollectionView&, const ui::IndexPath& path) override;
    std::optional<double> minimumLineSpacing(ui::CollectionView&, int) override { return kSpacing; }
    std::optional<double> minimumInteritemSpacing(ui::CollectionView&, int) override { return kSpacing; }
    std::optional<ui::EdgeInsets> insetForSection(ui::CollectionView&, int) override;
    std::optional<QSizeF> referenceSizeForFooter(ui::CollectionView&, int) override;
    void willDisplay(ui::CollectionView&, ui::CollectionViewCell&, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView&, const ui::IndexPath& path) override;

private:
    void showSection(HomeRowCell& row, const Patch& section);

    HomeAdapterProtocol* delegate_;
};

}  // namespace varnoli
