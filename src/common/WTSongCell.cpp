/*
 * A rounded song tile that builds its picture and two labels in code and takes its colors and
 * white card look in awakeFromNib. On each layout it sizes the picture as a padded square and
 * stacks the two text lines beside it. The caller sets the texts and the picture.
 */
#include "common/WTSongCell.h"

#include "common/AppColor.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

constexpr double kPadding = 8;
constexpr double kPictureToText = 12;
constexpr double kLineHeight = 20;

}  // namespace

WTSongCell::WTSongCell(QWidget* parent) : ui::CollectionViewCell(parent) {
    imageIV = new ui::ImageView;
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageIV->setClipsToBounds(true);
    contentView()->addSubview(imageIV);

    titleLabel = new ui::Label;
    titleLabel->setFont(ui::Font::system(15, ui::Font::Weight::Medium));
    contentView()->addSubview(titleLabel);

    subtitleLabel = new ui::Label;
    subtitleLabel->setFont(ui::Font::system(13));
    contentView()->addSubview(subtitleLabel);
}

void WTSongCell::awakeFromNib() {
    titleLabel->setTextColor(AppColor::textPrimary());
    subtitleLabel->setTextColor(AppColor::textSecondary());
    layer().setCornerRadius(16);
    setBackgroundColor(AppColor::white());
}

void WTSongCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = bounds();
    // The picture is a square as tall as the tile less both paddings. A 64-point tile gives a
    // 48-point picture, with text starting at x 68 and the two lines starting at y 12.
    const double side = std::max(0.0, area.height() - 2 * kPadding);
    imageIV->setFrame(QRectF(kPadding, kPadding, side, side));
    const double textX = kPadding + side + kPictureToText;
    const double textWidth = std::max(0.0, area.width() - textX - kPadding);
    const double textTop = (area.height() - 2 * kLineHeight) / 2;
    titleLabel->setFrame(QRectF(textX, textTop, textWidth, kLineHeight));
    subtitleLabel->setFrame(QRectF(textX, textTop + kLineHeight, textWidth, kLineHeight));
    // The radius is read after the frame is set, so the picture becomes a circle at its new size;
    // setting it before the frame would use the old width.
    imageIV->setCornarRadius(imageIV->bounds().width() / 2);
}

}  // namespace varnoli
