#pragma once

#include "ui/CollectionViewCell.h"

#include <memory>

namespace varnoli {

namespace ui {
class GradientLayer;
class ImageView;
class Label;
}  // namespace ui

// The banner of an artist who has a playlist: a red card with the artist's
// round picture, name and two fixed captions.
class ArtistBannerCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("ArtistBannerCell");
    static constexpr double kHeight = 100;

    ArtistBannerCell();
    ~ArtistBannerCell() override;

    ui::ImageView* imageIV;
    ui::Label* artistNameLabel;
    ui::Label* listenLabel;
    ui::Label* favouriteLabel;
    std::shared_ptr<ui::GradientLayer> gradient;

    void configure(const QString& name, const QString& image);

    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
