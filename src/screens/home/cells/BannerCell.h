#pragma once

#include "models/feature/HomeResponse.h"
#include "ui/CollectionView.h"
#include "ui/CollectionViewCell.h"

#include <functional>

namespace varnoli {

namespace ui {
class PageControl;
}

// A home section of banners as a carousel: one page per banner, swiped by
// the user (it never moves by itself), with dots that follow the page coming
// into view. A tap reports the page's item and the section's code.
class BannerCell : public ui::CollectionViewCell,
                   public ui::CollectionViewDataSource,
                   public ui::CollectionViewDelegate {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("BannerCell");
    static constexpr qint64 kBannerPixels = 984;

    BannerCell();

    void awakeFromNib() override;
    // Replaces the banners and reloads, without scrolling back to the first page.
    void configure(const QList<PatchModel>& dataSource, const QString& patchCode);

    ui::CollectionView* collectionView;
    ui::PageControl* pageControl;
    QList<PatchModel> dataSource;
    QString patchCode;
    std::function<void(const PatchModel& item, const QString& patchCode)> onBannerItemPressed =
        [](const PatchModel&, const QString&) {};

    int numberOfItems(ui::CollectionView&, int) override { return int(dataSource.size()); }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath&) override {
        return collection.bounds().size();
    }
    std::optional<double> minimumLineSpacing(ui::CollectionView&, int) override { return 0.0; }
    std::optional<double> minimumInteritemSpacing(ui::CollectionView&, int) override { return 0.0; }
    void willDisplay(ui::CollectionView&, ui::CollectionViewCell&, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView&, const ui::IndexPath& path) override {
        onBannerItemPressed(dataSource.at(path.item), patchCode);
    }

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
