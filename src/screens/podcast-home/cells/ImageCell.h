#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

namespace ui {
class ImageView;
}

// One rounded picture: an item of the podcast home's carousel.
class ImageCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("ImageCell");

    ImageCell();

    void awakeFromNib() override;

    ui::ImageView* imageIV;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
