/*
 * A detail-page header that builds its artwork, labels and three buttons in code, styles them in
 * awakeFromNib and starts listening there for the player's state. One of three configure overloads
 * fills it, and each records a RootModel that showPlayState compares with the player's root. The
 * album overload also rewrites the process-wide subtitle space that layout reads. An optional
 * gradient lives inside the artwork layer and is resized on every layout. Button taps go to
 * closures the owner sets, and the favourite button takes its selection from onFav's result.
 */
#include "common/detail-page/AlbumTopCell.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/detail-page/DetailSongActions.h"
#include "coordinator/MusicPlayerPresenting.h"
#include "core/AppData.h"
#include "core/ImageViewLoading.h"
#include "core/TextHelpers.h"
#include "models/AlbumDataModel.h"
#include "models/catalogue/UserPlaylistResponse.h"
#include "models/feature/PodcastAudioResponse.h"
#include "platform/NotificationCenter.h"
#include "platform/Url.h"
#include "ui/Button.h"
#include "ui/GradientLayer.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <algorithm>

namespace varnoli {

// Starts at 16, the value for a header with a subtitle; only the album configure changes it.
double AlbumTopCell::headerSubtitleSpace = 16;

namespace {

constexpr qint64 kArtworkPixels = 300;
constexpr double kArtworkSide = 200;
constexpr double kTitleHeight = 28;
constexpr double kSubtitleHeight = 20;
constexpr double kButtonSide = 48;
constexpr double kButtonGap = 32;
constexpr double kGap = 12;

// A sized catalogue address when it carries the size marker; any other
// address is taken as it is.
std::optional<QUrl> artworkUrl(const QString& image) {
    // Only an address with the size marker goes through imageURL with kArtworkPixels; any other is
    // used unchanged.
    const bool sized = image.contains(QLatin1String("<$size$>"));
    return platform::makeUrl(sized ? imageURL(image, kArtworkPixels) : image);
}

}  // namespace

AlbumTopCell::AlbumTopCell()
    : imageContentView(new ui::View),
      imageIV(new ui::ImageView),
      titleLabel(new ui::Label),
      subtitleLabel(new ui::Label),
      favouriteButton(new ui::Button),
      playButton(new ui::Button),
      shareButton(new ui::Button) {
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageIV->setClipsToBounds(true);
    imageIV->layer().setCornerRadius(16);
    // The artwork sits inside imageContentView so that the unclipped outer view can cast the
    // shadow while the inner one clips to its rounded corners.
    imageContentView->addSubview(imageIV);
    titleLabel->setFont(ui::Font::system(22, ui::Font::Weight::Bold));
    titleLabel->setTextAlignment(ui::TextAlignment::Center);
    subtitleLabel->setFont(ui::Font::system(15));
    subtitleLabel->setTextAlignment(ui::TextAlignment::Center);
    favouriteButton->onTap([this] { onFavouritePressed(); });
    playButton->onTap([this] { onPlayPressed(); });
    shareButton->onTap([this] { onSharePressed(); });
    shareButton->setImage(AppImage(AppImage::share).image());
    shareButton->setTintColor(AppColor::textPrimary());
    favouriteButton->setTintColor(AppColor::accent());
    for (ui::View* view : {imageContentView, static_cast<ui::View*>(titleLabel),
                           static_cast<ui::View*>(subtitleLabel), static_cast<ui::View*>(favouriteButton),
                           static_cast<ui::View*>(playButton), static_cast<ui::View*>(shareButton)}) {
        contentView()->addSubview(view);
    }
}

AlbumTopCell::~AlbumTopCell() = default;

void AlbumTopCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    for (ui::Label* label : {titleLabel, subtitleLabel}) {
        label->setTextColor(AppColor::textPrimary());
        label->setAdjustsFontSizeToFitWidth(true);
    }
    imageContentView->setClipsToBounds(false);
    imageContentView->layer().setCornerRadius(16);
    imageContentView->layer().setShadowColor(QColor::fromRgbF(0, 0, 0, 0.25f));
    imageContentView->layer().setShadowOpacity(1);
    imageContentView->layer().setShadowRadius(36);
    imageContentView->layer().setShadowOffset(QPointF(0, 28));
    playButton->setImage(AppImage(AppImage::playFill).image());
    playButton->setImage(AppImage(AppImage::pauseFill).image(), ui::Control::Selected);
    favouriteButton->setImage(AppImage(AppImage::favourites).image());
    favouriteButton->setImage(AppImage(AppImage::favourite_fill).image(), ui::Control::Selected);
    // The observer is registered with this cell, and each broadcast only refreshes the play
    // button.
    platform::NotificationCenter::shared().addObserver(
        musicStateNotification(), this, [this](const platform::Notification&) { showPlayState(); });
    // The favourite button shows only while the premium feature is on; the playlist configure
    // hides it whatever this sets.
    favouriteButton->setHidden(!AppData::shared().isPremiumFeatureShow());
}

void AlbumTopCell::configure(const AlbumDataModel& album, bool playEnabled) {
    playButton->setEnabled(playEnabled);
    // Set before showPlayState so that the comparison uses this album, not the content shown
    // before.
    root = RootModel{album.contentID, album.contentType};
    titleLabel->setText(album.title);
    subtitleLabel->setText(album.artistname);
    loadImage(*imageIV, artworkUrl(album.image));
    showPlayState();
    showFavourite(album.contentID);
    // This value is static, so it shapes the layout of every header and the sizing on every page
    // from now on. For example, an album without an artist name leaves 0 until another album with
    // one is shown.
    headerSubtitleSpace = album.artistname.isEmpty() ? 0 : 16;
}

void AlbumTopCell::configure(const EpisodeModel& podcast) {
    // The episode's numeric id, as text, becomes the content id.
    root = RootModel{QString::number(podcast.id), podcast.contentType};
    titleLabel->setText(podcast.name);
    subtitleLabel->setHidden(true);
    // An episode is played and marked, not shared.
    shareButton->setHidden(true);
    loadImage(*imageIV, artworkUrl(podcast.imageURL));
    showPlayState();
    // A track's content id is its number, as it is stored.
    if (!podcast.trackList.isEmpty()) {
        showFavourite(QString::number(podcast.trackList.front().id));
    }
}

void AlbumTopCell::configure(const UserPlaylistModel& playlist, bool playEnabled) {
    playButton->setEnabled(playEnabled);
    // A playlist without an id or a name shows, and plays, under empty texts.
    root = RootModel{playlist.id.value_or(QString()), playlist.name.value_or(QString())};
    titleLabel->setText(playlist.name.value_or(QString()));
    // A playlist with no song list reads "Total song : 0".
    const qsizetype songs = playlist.data ? playlist.data->size() : 0;
    subtitleLabel->setText(QStringLiteral("Total song : ") + QString::number(songs));
    // The same bundled picture is used for every playlist.
    imageIV->setImage(AppImage(AppImage::tmp).image());
    showPlayState();
    shareButton->setHidden(true);
    favouriteButton->setHidden(true);
}

void AlbumTopCell::applyGradient(std::shared_ptr<ui::GradientLayer> gradient) {
    // A null gradient returns early and leaves any earlier gradient in place.
    if (!gradient) {
        return;
    }
    gradientLayer = std::move(gradient);
    gradientLayer->setOpacity(0.9);
    // Inserted at index 0 when the artwork layer has no sublayers, otherwise at index 1, just
    // above the first.
    imageIV->layer().insertSublayer(gradientLayer,
                                    std::min<qsizetype>(1, imageIV->layer().sublayers().size()));
    // A gray fill behind the gradient, showing wherever the image leaves the view uncovered.
    imageIV->setBackgroundColor(QColor::fromRgbF(0.851f, 0.851f, 0.851f));
    // Sized now in case layout has already run; layoutSubviews resizes it again afterwards.
    placeGradient();
}

void AlbumTopCell::onFavouritePressed() {
    // The closure makes the change and returns the new state, and the button shows that state.
    favouriteButton->setSelected(onFav());
}

void AlbumTopCell::onPlayPressed() {
    onPlay();
}

void AlbumTopCell::onSharePressed() {
    onShare(shareButton);
}

void AlbumTopCell::showPlayState() {
    const MusicPlayerPresenting& player = MusicPlayerPresenting::shared();
    // Selected only when this header has content, that content equals the player's root and the
    // player is playing, so an unconfigured header always shows play.
    playButton->setSelected(root && player.root == root && player.isPlaying());
}

void AlbumTopCell::showFavourite(const QString& contentID) {
    favouriteButton->setSelected(isFavourite(contentID));
}

void AlbumTopCell::placeGradient() {
    if (gradientLayer) {
        gradientLayer->setFrame(QRectF(QPointF(0, 0), imageIV->bounds().size()));
    }
}

void AlbumTopCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    // In a 375-wide cell the artwork is at x 87.5, y 12, 200 square. The title spans 224–252, the
    // subtitle 252–272, and the buttons sit at y 280 from x 83.5, 163.5 and 243.5.
    imageContentView->setFrame(QRectF((width - kArtworkSide) / 2, kGap, kArtworkSide, kArtworkSide));
    imageIV->setFrame(QRectF(0, 0, kArtworkSide, kArtworkSide));
    double top = imageContentView->frame().bottom() + kGap;
    titleLabel->setFrame(QRectF(0, top, width, kTitleHeight));
    top += kTitleHeight;
    subtitleLabel->setFrame(QRectF(0, top, width, kSubtitleHeight));
    // Never less than 4 points, so a subtitle space of 0 moves the buttons in that example up to y
    // 268.
    top += std::max(headerSubtitleSpace, 4.0) + kGap;
    // Centres three 48-point buttons with two 32-point gaps, 208 points in all.
    const double rowLeft = (width - 3 * kButtonSide - 2 * kButtonGap) / 2;
    favouriteButton->setFrame(QRectF(rowLeft, top, kButtonSide, kButtonSide));
    playButton->setFrame(QRectF(rowLeft + kButtonSide + kButtonGap, top, kButtonSide, kButtonSide));
    shareButton->setFrame(QRectF(rowLeft + 2 * (kButtonSide + kButtonGap), top, kButtonSide, kButtonSide));
    // The gradient is fitted to the artwork's bounds after every layout.
    placeGradient();
}

}  // namespace varnoli
