#pragma once

#include "screens/home/cells/HomeRowCell.h"

namespace varnoli {

// A trending row of the search page: its title over the tiles, with neither
// the card look, the see-all button nor spacing of its own.
class PlainRowCell : public HomeRowCell {
    Q_OBJECT

public:
    void awakeFromNib() override;

    std::optional<double> minimumLineSpacing(ui::CollectionView&, int) override { return std::nullopt; }
    std::optional<double> minimumInteritemSpacing(ui::CollectionView&, int) override { return std::nullopt; }

protected:
    using HomeRowCell::HomeRowCell;
};

}  // namespace varnoli
