#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

struct AlbumDataModel;
struct EpisodeModel;

namespace ui {
class ImageView;
class Label;
class View;
}  // namespace ui

// One tile of an albums row: rounded artwork over a title and a subtitle.
class AlbumCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("AlbumCell");

    AlbumCell();
    ~AlbumCell() override;

    ui::View* overlayView;
    ui::ImageView* imageIV;
    ui::Label* titleLabel;
    ui::Label* subtitleLabel;

    virtual void configure(const AlbumDataModel& album);
    // An episode shows its name and artwork, no subtitle.
    virtual void configure(const EpisodeModel& episode);

    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
