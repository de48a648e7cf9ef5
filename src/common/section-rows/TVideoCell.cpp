/*
 * Builds the plain video tile on the shared VideoTile helper. The constructor styles and adds the
 * picture and both labels, and awakeFromNib colours the texts and whitens the background.
 * configure sets the title, the artist name and the picture, and layout hands the whole content
 * area to VideoTile.
 */
#include "common/section-rows/TVideoCell.h"

#include "common/AppColor.h"
#include "common/section-rows/VideoTile.h"
#include "core/ImageViewLoading.h"
#include "models/VideoDataModel.h"
#include "platform/Url.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

TVideoCell::TVideoCell()
    : subtitlelabel(new ui::Label), titleLabel(new ui::Label), imageIV(new ui::ImageView) {
    tile().style();
    for (ui::View* view : {static_cast<ui::View*>(imageIV), static_cast<ui::View*>(titleLabel),
                           static_cast<ui::View*>(subtitlelabel)}) {
        contentView()->addSubview(view);
    }
}

void TVideoCell::awakeFromNib() {
    tile().colourTexts();
    setBackgroundColor(AppColor::white());
}

void TVideoCell::configure(const VideoDataModel& video) {
    titleLabel->setText(video.title);
    // The second line reads artistname; when it is absent the line is empty.
    subtitlelabel->setText(video.artistname.value_or(QString()));
    loadImage(*imageIV, platform::makeUrl(video.image));
}

VideoTile TVideoCell::tile() const {
    return {*imageIV, *titleLabel, *subtitlelabel};
}

void TVideoCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    tile().layOut(contentView()->bounds());
}

}  // namespace varnoli
