#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

struct VideoDataModel;
struct VideoTile;

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A plain video tile: the picture over the title and the artist's name. The
// search screen's trending-video row and the trending video grid show it.
class TVideoCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("TVideoCell");

    TVideoCell();

    void awakeFromNib() override;
    // The picture address is used as it is.
    void configure(const VideoDataModel& video);

    ui::Label* subtitlelabel;
    ui::Label* titleLabel;
    ui::ImageView* imageIV;

protected:
    void layoutSubviews() override;

private:
    VideoTile tile() const;
};

}  // namespace varnoli
