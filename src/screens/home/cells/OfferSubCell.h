#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// An offer card: a picture rounded at the top over two lines of text. Nothing
// fills it from data; the offer row shows it as it is.
class OfferSubCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("OfferSubCell");

    OfferSubCell();

    void awakeFromNib() override;

    ui::View* overlayView;
    ui::ImageView* imageIV;
    ui::Label* titleLabel;
    ui::Label* subtitleLabel;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
