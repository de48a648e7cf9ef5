#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

struct EpisodeModel;

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One tile of the podcast page's more-episodes strip: the episode's picture
// over its name.
class EpisodeCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("EpisodeCell");

    EpisodeCell();

    ui::Label* titleLabel;
    // Kept hidden: an episode tile has no second line.
    ui::Label* subtitileLabel;
    ui::ImageView* imageIV;

    // A picture address that is not a URL leaves the tile without a picture.
    void configure(const EpisodeModel& episode);

    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
