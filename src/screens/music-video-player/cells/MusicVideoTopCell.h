#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

class VideoMenuView;
class VideoOptionBar;
struct VideoCardParts;

namespace ui {
class Label;
}

// The music-video header as a list cell: a video area, the title and
// subtitle, and the four options at rest. Its owner fills it.
class MusicVideoTopCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("MusicVideoTopCell");

    MusicVideoTopCell();

    void awakeFromNib() override;

    ui::View* overlayView;
    ui::View* videoView;
    ui::Label* titleLabel;
    ui::Label* subtitleLabel;
    VideoOptionBar* optionBar;
    VideoMenuView* watchLaterButton;
    VideoMenuView* favButton;
    VideoMenuView* shareButton;
    VideoMenuView* downloadButton;

protected:
    void layoutSubviews() override;

private:
    VideoCardParts parts() const;
};

}  // namespace varnoli
