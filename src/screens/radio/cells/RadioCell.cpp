/*
 * Draws one radio station row and keeps its play mark in step with the shared player. The
 * constructor builds and adds the three subviews, awakeFromNib styles them and subscribes to the
 * music-state broadcast, and configure binds a station and sets the mark at once. showPlayState
 * compares the row's root with the player's, both on each configure and on each broadcast.
 */
#include "screens/radio/cells/RadioCell.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "coordinator/MusicPlayerPresenting.h"
#include "core/ImageViewLoading.h"
#include "platform/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <algorithm>

namespace varnoli {

namespace {

constexpr double kCornerRadius = 12;
constexpr double kIconCornerRadius = 8;
constexpr double kMargin = 12;
// With the 72-point row and 12-point margins, the icon is a 48-point square.
constexpr double kIconSide = RadioCell::kItemHeight - 2 * kMargin;
constexpr double kButtonSide = 36;
constexpr qint64 kArtworkPixels = 300;

}  // namespace

RadioCell::RadioCell()
    : titleLabel(new ui::Label), playPauseButton(new ui::Button), iconIV(new ui::ImageView) {
    setBackgroundColor(AppColor::white());
    iconIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    iconIV->setClipsToBounds(true);
    titleLabel->setFont(ui::Font::system(16, ui::Font::Weight::Semibold));
    playPauseButton->setTintColor(AppColor::accent());
    playPauseButton->onTap([this] { onPlayPausePressedd(); });
    contentView()->addSubview(iconIV);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(playPauseButton);
}

RadioCell::~RadioCell() = default;

void RadioCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    layer().setCornerRadius(kCornerRadius);
    setClipsToBounds(true);
    iconIV->layer().setCornerRadius(kIconCornerRadius);
    titleLabel->setTextColor(AppColor::textPrimary());
    // The button shows the play image normally and the pause image when selected, so showPlayState
    // only has to toggle selection to swap them.
    playPauseButton->setImage(AppImage(AppImage::playRadio).image());
    playPauseButton->setImage(AppImage(AppImage::pauseRadio).image(), ui::Control::Selected);
    platform::NotificationCenter::shared().addObserver(
        musicStateNotification(), this, [this](const platform::Notification&) { showPlayState(); });
}

void RadioCell::configure(const SongDataModel& song) {
    root = RootModel{song.contentID, song.contentType};
    titleLabel->setText(song.title);
    // A station's picture is a catalogue address; one that makes no URL
    // shows none, so a reused row keeps nothing of another station.
    loadSizedImage(*iconIV, song.image, kArtworkPixels);
    // Sets the mark now rather than at the next broadcast, so a reused row drops the previous
    // station's state.
    showPlayState();
}

void RadioCell::showPlayState() {
    const MusicPlayerPresenting& player = MusicPlayerPresenting::shared();
    // This is false before the first configure, since root is then empty.
    playPauseButton->setSelected(root && player.root == root && player.isPlaying());
}

void RadioCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    iconIV->setFrame(QRectF(kMargin, kMargin, kIconSide, kIconSide));
    playPauseButton->setFrame(QRectF(bounds.width() - kMargin - kButtonSide,
                                     (bounds.height() - kButtonSide) / 2, kButtonSide, kButtonSide));
    // For a 360-point row the title starts at 72 and the button at 312, so the title gets 312 - 12
    // - 72 = 228 points; rows of 132 points or less give it zero width.
    const double titleLeft = kMargin + kIconSide + kMargin;
    titleLabel->setFrame(QRectF(
        titleLeft, 0, std::max(0.0, playPauseButton->frame().left() - kMargin - titleLeft), bounds.height()));
}

}  // namespace varnoli
