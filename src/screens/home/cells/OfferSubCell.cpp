/*
 * Builds an offer card: a white overlay view fills the content view and holds a picture over a
 * semibold title and a smaller subtitle in the secondary colour. The constructor creates and
 * styles the views. awakeFromNib turns off clipping on the cell and the overlay so their shadows
 * are not cut, and rounds only the picture's top corners. layoutSubviews pins the two text lines
 * near the bottom and gives the rest of the height to the picture.
 */
#include "screens/home/cells/OfferSubCell.h"

#include "common/AppColor.h"
#include "common/CardShadow.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

constexpr double kTextInset = 12;
constexpr double kTextHeight = 20;

}  // namespace

OfferSubCell::OfferSubCell()
    : overlayView(new ui::View),
      imageIV(new ui::ImageView),
      titleLabel(new ui::Label),
      subtitleLabel(new ui::Label) {
    overlayView->setBackgroundColor(AppColor::white());
    titleLabel->setFont(ui::Font::system(15, ui::Font::Weight::Semibold));
    titleLabel->setTextColor(AppColor::textPrimary());
    subtitleLabel->setFont(ui::Font::system(13));
    subtitleLabel->setTextColor(AppColor::textSecondary());
    contentView()->addSubview(overlayView);
    for (ui::View* view : {static_cast<ui::View*>(imageIV), static_cast<ui::View*>(titleLabel),
                           static_cast<ui::View*>(subtitleLabel)}) {
        overlayView->addSubview(view);
    }
}

void OfferSubCell::awakeFromNib() {
    setClipsToBounds(false);
    cardShadow(layer(), 6, QPointF(0, 2.77));
    overlayView->setClipsToBounds(false);
    cardShadow(overlayView->layer(), 4, QPointF(0, 0));
    imageIV->setClipsToBounds(true);
    imageIV->setCornarRadius(8);
    // Only the top corners are masked, so the picture's bottom edge meets the title squarely.
    imageIV->layer().setMaskedCorners(ui::Layer::TopLeft | ui::Layer::TopRight);
}

void OfferSubCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    overlayView->setFrame(area);
    // Example: a 190-high card puts the text at 190 − 2 × 20 − 12 = 138. The picture is then 138
    // high and a 12-point margin is left under the subtitle.
    const double textTop = std::max(0.0, area.height() - 2 * kTextHeight - kTextInset);
    imageIV->setFrame(QRectF(0, 0, area.width(), textTop));
    const double width = std::max(0.0, area.width() - 2 * kTextInset);
    titleLabel->setFrame(QRectF(kTextInset, textTop, width, kTextHeight));
    subtitleLabel->setFrame(QRectF(kTextInset, textTop + kTextHeight, width, kTextHeight));
}

}  // namespace varnoli
