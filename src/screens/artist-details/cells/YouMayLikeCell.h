#pragma once

#include "common/CircularCellCV.h"
#include "common/TitledStripCell.h"
#include "models/ArtistDataModel.h"

#include <functional>

namespace varnoli {

// A titled strip of round artist tiles that scrolls sideways; a tap hands
// the owner that artist.
class YouMayLikeCell : public TitledStripCell<CircularCellCV, ArtistDataModel> {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("YouMayLikeCell");
    static constexpr double kHeight = 150;

    YouMayLikeCell();
    ~YouMayLikeCell() override;

    // Named apart from the selection callback it answers.
    std::function<void(const ArtistDataModel& artist)> didSelectArtist = [](const ArtistDataModel&) {};

    void awakeFromNib() override;

    // One row of tiles under the top inset, sized from the strip's height.
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

protected:
    void layoutSubviews() override;
    void configureTile(CircularCellCV& tile, const ArtistDataModel& artist) override;
    void itemSelected(const ArtistDataModel& artist) override;
};

}  // namespace varnoli
