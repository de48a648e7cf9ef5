#include "screens/top-trending-music-video/cells/TopTrendingMusicVideoCell.h"

#include "models/VideoDataModel.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

TopTrendingMusicVideoCell::TopTrendingMusicVideoCell() : overlayView(new ui::View) {
    overlayView->setUserInteractionEnabled(false);
    contentView()->addSubview(overlayView);
}

void TopTrendingMusicVideoCell::awakeFromNib() {
    TVideoCell::awakeFromNib();
    overlayView->setCornarRadius(8);
    overlayView->layer().setOpacity(0.5);
    overlayView->layer().setCompositing(ui::Layer::Compositing::Multiply);
    overlayView->setBackgroundColor(QColor::fromRgbF(0.208f, 0.208f, 0.208f));
}

void TopTrendingMusicVideoCell::configure(const VideoDataModel& video) {
    TVideoCell::configure(video);
    subtitlelabel->setText(video.artist.value_or(QString()));
}

void TopTrendingMusicVideoCell::layoutSubviews() {
    TVideoCell::layoutSubviews();
    overlayView->setFrame(imageIV->frame());
}

}  // namespace varnoli
