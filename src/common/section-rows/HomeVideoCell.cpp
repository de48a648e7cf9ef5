#include "common/section-rows/HomeVideoCell.h"

#include "common/AppColor.h"
#include "core/ImageViewLoading.h"
#include "models/VideoDataModel.h"
#include "platform/Url.h"
#include "ui/GradientLayer.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

constexpr double kCornerRadius = 8;
constexpr double kTextInset = 8;
constexpr double kTitleHeight = 18;
constexpr double kSubtitleHeight = 16;

}  // namespace

HomeVideoCell::HomeVideoCell()
    : imageIV(new ui::ImageView),
      overlayView(new ui::View),
      titleLabel(new ui::Label),
      subtitleLabel(new ui::Label),
      layer0(std::make_shared<ui::GradientLayer>()) {
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageIV->setClipsToBounds(true);
    imageIV->setCornarRadius(kCornerRadius);
    overlayView->setUserInteractionEnabled(false);
    titleLabel->setFont(ui::Font::system(13, ui::Font::Weight::Semibold));
    subtitleLabel->setFont(ui::Font::system(11));
    for (ui::View* view : {static_cast<ui::View*>(imageIV), overlayView, static_cast<ui::View*>(titleLabel),
                           static_cast<ui::View*>(subtitleLabel)}) {
        contentView()->addSubview(view);
    }
}

void HomeVideoCell::awakeFromNib() {
    overlayView->layer().addSublayer(layer0);
    // Transparent at the top to nearly black at the bottom, so the texts read on any picture.
    layer0->setColors({QColor::fromRgbF(0, 0, 0, 0), QColor::fromRgbF(0.033f, 0.02f, 0.02f, 0.8f)});
    layer0->setLocations({0, 0.85});
    layer0->setStartPoint(QPointF(0.5, 0));
    layer0->setEndPoint(QPointF(0.5, 1));
    overlayView->setCornarRadius(kCornerRadius);
    overlayView->setClipsToBounds(true);
    titleLabel->setTextColor(AppColor::white());
    subtitleLabel->setTextColor(AppColor::border());
}

void HomeVideoCell::configure(const VideoDataModel& video) {
    titleLabel->setText(video.title);
    subtitleLabel->setText(video.artist.value_or(QString()));
    loadImage(*imageIV, platform::makeUrl(video.image));
}

void HomeVideoCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    imageIV->setFrame(area);
    overlayView->setFrame(area);
    layer0->setFrame(overlayView->bounds());
    const double width = std::max(0.0, area.width() - 2 * kTextInset);
    const double subtitleTop = area.height() - kTextInset - kSubtitleHeight;
    subtitleLabel->setFrame(QRectF(kTextInset, subtitleTop, width, kSubtitleHeight));
    titleLabel->setFrame(QRectF(kTextInset, subtitleTop - kTitleHeight, width, kTitleHeight));
}

}  // namespace varnoli
