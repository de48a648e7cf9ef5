/*
 * Builds and lays out an album card. The constructor adds a shadow view, the cover and two labels
 * to the content view. `awakeFromNib` styles them, `configure` fills them from one album, and
 * `layoutSubviews` places them from the cell's width: a square cover on top and two text rows
 * centred under it.
 */
#include "screens/popular-album-top-trending/cells/PopularAlbumTopTrendingCell.h"

#include "common/AppColor.h"
#include "common/CardShadow.h"
#include "core/ImageViewLoading.h"
#include "models/AlbumDataModel.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

// Pixel size requested from the image loader for the cover.
constexpr int kCoverPixels = 300;
constexpr double kCornerRadius = 8;
constexpr double kTextInset = 6;
constexpr double kTitleHeight = 18;
constexpr double kSubtitleHeight = 16;

}  // namespace

// Subviews go in back-to-front order, so the shadow view stays behind the cover and the texts.
PopularAlbumTopTrendingCell::PopularAlbumTopTrendingCell(QWidget* parent) : ui::CollectionViewCell(parent) {
    shadowView = new ui::View;
    contentView()->addSubview(shadowView);

    imageIV = new ui::ImageView;
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    contentView()->addSubview(imageIV);

    titleLabel = new ui::Label;
    titleLabel->setFont(ui::Font::system(13, ui::Font::Weight::Semibold));
    contentView()->addSubview(titleLabel);

    subtitleLabel = new ui::Label;
    subtitleLabel->setFont(ui::Font::system(11));
    contentView()->addSubview(subtitleLabel);
}

void PopularAlbumTopTrendingCell::awakeFromNib() {
    // Clipping is off so the card's own shadow can spread past its bounds.
    setClipsToBounds(false);
    setBackgroundColor(AppColor::white());
    layer().setCornerRadius(kCornerRadius);
    cardShadow(layer(), 6, QPointF(0, 2.77));

    shadowView->setClipsToBounds(false);
    // Opaque, so its shadow rings the card instead of greying the texts.
    shadowView->setBackgroundColor(AppColor::white());
    shadowView->setCornarRadius(kCornerRadius);
    cardShadow(shadowView->layer(), 4, QPointF(0, 0));

    titleLabel->setTextColor(AppColor::textPrimary());
    subtitleLabel->setTextColor(AppColor::textSecondary());

    imageIV->setCornarRadius(kCornerRadius);
    imageIV->setClipsToBounds(true);
    // Only the top corners are rounded, so the cover meets the text area with a straight bottom
    // edge.
    imageIV->layer().setMaskedCorners(ui::Layer::TopLeft | ui::Layer::TopRight);
}

void PopularAlbumTopTrendingCell::configure(const AlbumDataModel& album) {
    titleLabel->setText(album.title);
    subtitleLabel->setText(album.artistname);
    loadSizedImage(*imageIV, album.image, kCoverPixels);
}

void PopularAlbumTopTrendingCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const double width = frame().width();
    shadowView->setFrame(bounds());
    imageIV->setFrame(QRectF(0, 0, width, width));
    // Each side gets a 6-point inset; the max keeps cells narrower than 12 points from giving the
    // labels a negative width.
    const double textWidth = std::max(0.0, width - 2 * kTextInset);
    // Centres both text rows in the space under the cover. For example, a 112 by 152 card gives
    // 152 - 112 - 18 - 16 = 6, so the title starts at 112 + 3 = 115.
    const double titleTop = width + (frame().height() - width - kTitleHeight - kSubtitleHeight) / 2;
    titleLabel->setFrame(QRectF(kTextInset, titleTop, textWidth, kTitleHeight));
    subtitleLabel->setFrame(QRectF(kTextInset, titleTop + kTitleHeight, textWidth, kSubtitleHeight));
}

}  // namespace varnoli
