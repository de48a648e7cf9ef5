#pragma once

#include "ui/CollectionViewCell.h"

#include <memory>

namespace varnoli {

struct VideoDataModel;
struct VideoTile;

namespace ui {
class GradientLayer;
class ImageView;
class Label;
}  // namespace ui

// A video picture darkened towards its foot by a gradient, with the title
// and the artist under it: the tile of the home video row.
class HomeVideoCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("HomeVideoCell");

    HomeVideoCell();

    void awakeFromNib() override;
    // The picture address is used as it is.
    void configure(const VideoDataModel& video);

    ui::ImageView* imageIV;
    ui::View* overlayView;
    ui::Label* titleLabel;
    ui::Label* subtitleLabel;
    // Follows the overlay's size at each layout pass.
    std::shared_ptr<ui::GradientLayer> layer0;

protected:
    void layoutSubviews() override;

private:
    VideoTile tile() const;
};

}  // namespace varnoli
