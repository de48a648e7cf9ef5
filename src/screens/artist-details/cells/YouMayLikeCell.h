#pragma once

#include "models/ArtistDataModel.h"
#include "ui/CollectionViewCell.h"
#include "ui/CollectionViewDataSource.h"
#include "ui/CollectionViewDelegate.h"

#include <QList>

#include <functional>

namespace varnoli {

namespace ui {
class CollectionView;
class Label;
}  // namespace ui

// A titled strip of round artist tiles that scrolls sideways; a tap hands
// the owner that artist.
class YouMayLikeCell : public ui::CollectionViewCell,
                       public ui::CollectionViewDataSource,
                       public ui::CollectionViewDelegate {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("YouMayLikeCell");
    static constexpr double kHeight = 150;

    YouMayLikeCell();
    ~YouMayLikeCell() override;

    ui::Label* titleLabel;
    ui::CollectionView* collectionView;
    QList<ArtistDataModel> dataSource;
    // Named apart from the selection callback it answers.
    std::function<void(const ArtistDataModel& artist)> didSelectArtist = [](const ArtistDataModel&) {};

    void awakeFromNib() override;

    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    // One row of tiles under the top inset, sized from the strip's height.
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
