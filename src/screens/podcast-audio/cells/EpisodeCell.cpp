/*
 * Builds the more-episodes tile: a picture clipped to a rounded rectangle with a name of up to two
 * lines below it, filled from an episode and laid out in code. Fonts and subviews are set up at
 * construction, while colours, the corner radius and hiding the subtitle wait for awakeFromNib.
 */
#include "screens/podcast-audio/cells/EpisodeCell.h"

#include "common/AppColor.h"
#include "core/ImageViewLoading.h"
#include "core/TextHelpers.h"
#include "models/feature/PodcastAudioResponse.h"
#include "platform/Url.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <algorithm>

namespace varnoli {

namespace {

// Pixel size passed with the image address to placeholderImageURL.
constexpr qint64 kPicturePixels = 300;
constexpr double kNameGap = 6;

}  // namespace

EpisodeCell::EpisodeCell()
    : titleLabel(new ui::Label), subtitileLabel(new ui::Label), imageIV(new ui::ImageView) {
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageIV->setClipsToBounds(true);
    titleLabel->setFont(ui::Font::system(12, ui::Font::Weight::Medium));
    titleLabel->setNumberOfLines(2);
    subtitileLabel->setFont(ui::Font::system(11));
    // The subtitle joins the view tree even though awakeFromNib hides it.
    for (ui::View* view : {static_cast<ui::View*>(imageIV), static_cast<ui::View*>(titleLabel),
                           static_cast<ui::View*>(subtitileLabel)}) {
        contentView()->addSubview(view);
    }
}

void EpisodeCell::awakeFromNib() {
    // These settings apply only once awakeFromNib runs, not at construction.
    ui::CollectionViewCell::awakeFromNib();
    titleLabel->setTextColor(AppColor::textPrimary());
    subtitileLabel->setTextColor(AppColor::textSecondary());
    imageIV->setCornarRadius(8);
    subtitileLabel->setHidden(true);
}

void EpisodeCell::configure(const EpisodeModel& episode) {
    titleLabel->setText(episode.name);
    // Only the name and the picture are set; the subtitle is left as it is.
    loadImage(*imageIV, platform::makeUrl(placeholderImageURL(episode.imageURL, kPicturePixels)));
}

// A square picture as wide as the tile; the name takes what is left.
void EpisodeCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    // Example: a 104 by 136 tile gives a 104-point square picture and a name from 110 down, 26
    // tall; a tile wider than tall makes the picture as tall as the tile and leaves the name a
    // height of zero.
    const double side = std::min(area.width(), area.height());
    imageIV->setFrame(QRectF(0, 0, area.width(), side));
    const double nameTop = side + kNameGap;
    titleLabel->setFrame(QRectF(0, nameTop, area.width(), std::max(0.0, area.height() - nameTop)));
}

}  // namespace varnoli
