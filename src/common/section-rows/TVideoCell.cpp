#include "common/section-rows/TVideoCell.h"

#include "common/AppColor.h"
#include "core/ImageViewLoading.h"
#include "models/VideoDataModel.h"
#include "platform/Url.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

constexpr double kTextInset = 8;
constexpr double kTitleHeight = 18;
constexpr double kSubtitleHeight = 16;

}  // namespace

TVideoCell::TVideoCell()
    : subtitlelabel(new ui::Label), titleLabel(new ui::Label), imageIV(new ui::ImageView) {
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageIV->setClipsToBounds(true);
    imageIV->setCornarRadius(8);
    titleLabel->setFont(ui::Font::system(13, ui::Font::Weight::Semibold));
    subtitlelabel->setFont(ui::Font::system(11));
    for (ui::View* view : {static_cast<ui::View*>(imageIV), static_cast<ui::View*>(titleLabel),
                           static_cast<ui::View*>(subtitlelabel)}) {
        contentView()->addSubview(view);
    }
}

void TVideoCell::awakeFromNib() {
    titleLabel->setTextColor(AppColor::textPrimary());
    subtitlelabel->setTextColor(AppColor::textSecondary());
    setBackgroundColor(AppColor::white());
}

void TVideoCell::configure(const VideoDataModel& video) {
    titleLabel->setText(video.title);
    subtitlelabel->setText(video.artistname.value_or(QString()));
    loadImage(*imageIV, platform::makeUrl(video.image));
}

void TVideoCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    const double textHeight = kTitleHeight + kSubtitleHeight + kTextInset;
    imageIV->setFrame(QRectF(0, 0, area.width(), std::max(0.0, area.height() - textHeight)));
    const double titleTop = imageIV->frame().bottom() + kTextInset / 2;
    titleLabel->setFrame(QRectF(0, titleTop, area.width(), kTitleHeight));
    subtitlelabel->setFrame(QRectF(0, titleTop + kTitleHeight, area.width(), kSubtitleHeight));
}

}  // namespace varnoli
