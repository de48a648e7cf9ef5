/*
 * Builds the square tile and fills it from several kinds of item. Most configure overloads pass
 * their fields to show, which sets both texts and loads the picture at 300 pixels. The
 * PodcastHomePatchItem overload hides the subtitle and the mark instead, and loads through a
 * placeholder address. The std::any overload unwraps only an album or an episode. layoutSubviews
 * gives the picture the height the two text lines leave.
 */
#include "common/section-rows/SquareSubCell.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "core/ImageViewLoading.h"
#include "core/TextHelpers.h"
#include "models/AlbumDataModel.h"
#include "models/SongDataModel.h"
#include "models/feature/HomeResponse.h"
#include "models/feature/PodcastAudioResponse.h"
#include "models/feature/PodcastHomeResponse.h"
#include "platform/Url.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

constexpr qint64 kPicturePixels = 300;
constexpr double kTextGap = 4;
constexpr double kTitleHeight = 18;
constexpr double kSubtitleHeight = 14;
constexpr double kMarkSide = 20;

}  // namespace

SquareSubCell::SquareSubCell()
    : titleLabel(new ui::Label),
      subtitleLabel(new ui::Label),
      markIV(new ui::ImageView),
      imageIV(new ui::ImageView) {
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageIV->setClipsToBounds(true);
    imageIV->setCornarRadius(8);
    // A white play image, fitted into a 20-point square at the picture's lower right.
    markIV->setImage(AppImage(AppImage::playFill).image());
    markIV->setTintColor(AppColor::white());
    markIV->setContentMode(ui::ContentMode::ScaleAspectFit);
    titleLabel->setFont(ui::Font::system(13, ui::Font::Weight::Semibold));
    titleLabel->setTextColor(AppColor::textPrimary());
    subtitleLabel->setFont(ui::Font::system(11));
    subtitleLabel->setTextColor(AppColor::textSecondary());
    for (ui::View* view : {static_cast<ui::View*>(imageIV), static_cast<ui::View*>(markIV),
                           static_cast<ui::View*>(titleLabel), static_cast<ui::View*>(subtitleLabel)}) {
        contentView()->addSubview(view);
    }
}

void SquareSubCell::show(const QString& title, const std::optional<QString>& subtitle,
                         const QString& imageAddress) {
    titleLabel->setText(title);
    // An absent subtitle becomes empty text, so a reused tile never keeps the last item's line.
    subtitleLabel->setText(subtitle.value_or(QString()));
    loadSizedImage(*imageIV, imageAddress, kPicturePixels);
}

void SquareSubCell::configure(const PatchModel& patch) {
    // A patch without a title shows an empty title.
    show(patch.title.value_or(QString()), patch.artist, patch.image);
}

void SquareSubCell::configure(const std::any& item) {
    // any_cast on a pointer gives null for any other type, so a mismatch falls through with no
    // exception.
    if (const auto* album = std::any_cast<AlbumDataModel>(&item)) {
        configure(*album);
    } else if (const auto* podcast = std::any_cast<EpisodeModel>(&item)) {
        configure(*podcast);
    }
}

void SquareSubCell::configure(const EpisodeModel& podcast) {
    show(podcast.name, std::nullopt, podcast.imageURL);
}

void SquareSubCell::configure(const AlbumDataModel& album) {
    show(album.title, album.artistname, album.image);
}

void SquareSubCell::configure(const SongDataModel& song) {
    show(song.title, song.artistname, song.image);
}

void SquareSubCell::configure(const PodcastHomePatchItem& podcastItem) {
    titleLabel->setText(podcastItem.episodeName);
    subtitleLabel->setHidden(true);
    // The address passes through placeholderImageURL with the 300-pixel size before it becomes a
    // URL; show hands the raw text to loadSizedImage instead.
    loadImage(*imageIV, platform::makeUrl(placeholderImageURL(podcastItem.imageURL, kPicturePixels)));
    markIV->setHidden(true);
}

void SquareSubCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    // Example: a 104 by 136 home tile leaves 136 - 18 - 14 - 4 = 100 for the picture; a cell under
    // 36 high gets none.
    const double pictureHeight = std::max(0.0, area.height() - kTitleHeight - kSubtitleHeight - kTextGap);
    imageIV->setFrame(QRectF(0, 0, area.width(), pictureHeight));
    markIV->setFrame(
        QRectF(area.width() - kMarkSide - 6, pictureHeight - kMarkSide - 6, kMarkSide, kMarkSide));
    titleLabel->setFrame(QRectF(0, pictureHeight + kTextGap, area.width(), kTitleHeight));
    subtitleLabel->setFrame(
        QRectF(0, pictureHeight + kTextGap + kTitleHeight, area.width(), kSubtitleHeight));
}

}  // namespace varnoli
