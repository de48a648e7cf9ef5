/*
 * Builds and fills one playlist row card. The constructor puts the artwork view and two labels
 * into the content view. awakeFromNib styles the card and its parts, configure fills them from one
 * playlist, and layoutSubviews places them. The artwork is a square as tall as the row less
 * padding, with the title and subtitle stacked to its right across the remaining width.
 */
#include "screens/create-playlist/cells/CreatePlaylistCell.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/CardShadow.h"
#include "core/ImageViewLoading.h"
#include "models/catalogue/UserPlaylistResponse.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <algorithm>

namespace varnoli {

namespace {

// Used by both the card and its artwork, so their corners round alike.
constexpr double kCornerRadius = 8;
// Pixel size handed to loadSizedImage for the artwork request.
constexpr qint64 kPicturePixels = 300;
constexpr double kPadding = 8;
constexpr double kTextGap = 12;

}  // namespace

CreatePlaylistCell::CreatePlaylistCell()
    : imageIV(new ui::ImageView), titleLabel(new ui::Label), subtitleLabel(new ui::Label) {
    // Aspect fill with clipping crops the artwork to its square instead of leaving empty bands.
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageIV->setClipsToBounds(true);
    titleLabel->setFont(ui::Font::system(15, ui::Font::Weight::Semibold));
    subtitleLabel->setFont(ui::Font::system(13));
    contentView()->addSubview(imageIV);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(subtitleLabel);
}

void CreatePlaylistCell::awakeFromNib() {
    // The card does not clip, so the shadow drawn by cardShadow outside its bounds stays visible;
    // the artwork clips on its own instead.
    setClipsToBounds(false);
    setCornarRadius(kCornerRadius);
    cardShadow(layer(), 6.0, QPointF(0, 2.77));
    imageIV->setCornarRadius(kCornerRadius);
    titleLabel->setTextColor(AppColor::textPrimary());
    subtitleLabel->setTextColor(AppColor::textSecondary());
    setBackgroundColor(AppColor::white());
}

void CreatePlaylistCell::configure(const UserPlaylistModel& playlist) {
    // Absent song data counts as an empty list, so the subtitle then reads "Total Song : 0".
    const QList<UserPlaylistSongModel> songs = playlist.data.value_or(QList<UserPlaylistSongModel>());
    titleLabel->setText(playlist.name.value_or(QString()));
    subtitleLabel->setText(QStringLiteral("Total Song : %1").arg(songs.size()));
    // A playlist without songs shows the placeholder too, never a reused
    // row's earlier artwork.
    const QString address = songs.isEmpty() ? QString() : songs.first().image.value_or(QString());
    loadSizedImage(*imageIV, address, kPicturePixels, AppImage(AppImage::tmp).image());
}

void CreatePlaylistCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    // The artwork is a square as tall as the row less the top and bottom padding: an 80-point row
    // gives a 64-point square at (8, 8).
    const double side = bounds.height() - 2 * kPadding;
    imageIV->setFrame(QRectF(kPadding, kPadding, side, side));
    // Text starts 12 points right of the artwork; with the 64-point square at x 8 that is x 84.
    const double textLeft = imageIV->frame().right() + kTextGap;
    // Clamped at zero so that a row narrower than the artwork plus padding gets empty labels
    // rather than a negative width.
    const double textWidth = std::max(0.0, bounds.width() - textLeft - kPadding);
    // The title sits 2 points below the top padding (y 10, 22 tall, ending at 32), and the
    // subtitle starts 2 points below that (y 34, 18 tall).
    titleLabel->setFrame(QRectF(textLeft, kPadding + 2, textWidth, 22));
    subtitleLabel->setFrame(QRectF(textLeft, titleLabel->frame().bottom() + 2, textWidth, 18));
}

}  // namespace varnoli
