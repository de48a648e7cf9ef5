/*
 * Builds and runs one trending episode row. The constructor creates the views inside a white card
 * and wires the buttons. awakeFromNib styles the views and subscribes the row to music state
 * notifications. configure fills the texts and artwork, records the episode as song, and then sets
 * the favourite, download and play marks from it. Favourites and stored downloads are read from
 * the local database through store(), and the play mark from the shared player.
 */
#include "screens/podcast-home/cells/PDHTrendingNowCell.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/CircularProgress.h"
#include "common/ItemDownload.h"
#include "coordinator/MusicPlayerPresenting.h"
#include "core/ImageViewLoading.h"
#include "core/TextHelpers.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/feature/PodcastHomeResponse.h"
#include "platform/NotificationCenter.h"
#include "platform/Url.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <algorithm>

namespace varnoli {

namespace {

constexpr qint64 kArtworkPixels = 300;
constexpr double kCornerRadius = 8;
constexpr double kCardMargin = 16;
constexpr double kCardGap = 6;
constexpr double kPadding = 12;
constexpr double kArtworkSide = 72;
constexpr double kButtonSide = 32;

// Builds a new handler on the view context for each call; nothing is kept between calls.
DatabaseHandler store() {
    return DatabaseHandler{viewContext()};
}

}  // namespace

PDHTrendingNowCell::PDHTrendingNowCell()
    : mainContentView(new ui::View),
      downloadButton(new ui::Button),
      progressView(new CircularProgress),
      favButton(new ui::Button),
      durationLabel(new ui::Label),
      playButton(new ui::Button),
      detailsLabel(new ui::Label),
      subtitleLabel(new ui::Label),
      titleLabel(new ui::Label),
      imageIV(new ui::ImageView) {
    setBackgroundColor(AppColor::background());
    mainContentView->setBackgroundColor(AppColor::white());
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    titleLabel->setFont(ui::Font::system(16, ui::Font::Weight::Semibold));
    subtitleLabel->setFont(ui::Font::system(13));
    detailsLabel->setFont(ui::Font::system(13));
    detailsLabel->setNumberOfLines(2);
    durationLabel->setFont(ui::Font::system(12));
    progressView->setLineWidth(3);
    progressView->setPercentColor(AppColor::textSecondary());
    // The handlers capture the row itself, so they act on whatever episode it shows at the time of
    // the tap.
    playButton->onTap([this] { onPlayPressed(); });
    favButton->onTap([this] { onFavPressed(); });
    downloadButton->onTap([this] { onDownloadPressed(); });
    contentView()->addSubview(mainContentView);
    // Every part goes into the card, so layoutSubviews places them in card coordinates.
    for (ui::View* view : {static_cast<ui::View*>(imageIV), static_cast<ui::View*>(titleLabel),
                           static_cast<ui::View*>(subtitleLabel), static_cast<ui::View*>(detailsLabel),
                           static_cast<ui::View*>(durationLabel), static_cast<ui::View*>(playButton),
                           static_cast<ui::View*>(favButton), static_cast<ui::View*>(downloadButton),
                           static_cast<ui::View*>(progressView)}) {
        mainContentView->addSubview(view);
    }
}

PDHTrendingNowCell::~PDHTrendingNowCell() = default;

void PDHTrendingNowCell::awakeFromNib() {
    ui::TableViewCell::awakeFromNib();
    setClipsToBounds(true);
    mainContentView->setCornarRadius(kCornerRadius);
    imageIV->setCornarRadius(kCornerRadius);
    imageIV->setClipsToBounds(true);

    titleLabel->setTextColor(AppColor::textPrimary());
    for (ui::Label* label : {subtitleLabel, detailsLabel, durationLabel}) {
        label->setTextColor(AppColor::textSecondary());
    }

    favButton->setImage(AppImage(AppImage::favourites).image());
    // The Selected state carries the second picture, so setSelected alone switches between empty
    // and filled heart, download and remove, and play and pause.
    favButton->setImage(AppImage(AppImage::favourite_fill).image(), ui::Control::Selected);
    downloadButton->setImage(AppImage(AppImage::downloadOffline).image());
    downloadButton->setImage(AppImage(AppImage::removeDownload).image(), ui::Control::Selected);
    playButton->setImage(AppImage(AppImage::playFill).image());
    playButton->setImage(AppImage(AppImage::pauseFill).image(), ui::Control::Selected);
    // The ring stays hidden until a followed download reports progress.
    progressView->setHidden(true);

    setSelectionStyle(SelectionStyle::None);
    // From here on, each music state notification refreshes the play mark.
    platform::NotificationCenter::shared().addObserver(
        musicStateNotification(), this, [this](const platform::Notification&) { musicState(); });
}

void PDHTrendingNowCell::configure(const PodcastHomePatchItem& podcastItem) {
    titleLabel->setText(podcastItem.showName);
    subtitleLabel->setText(podcastItem.presenter);
    detailsLabel->setHtml(podcastItem.about);
    durationLabel->setText(podcastItem.duration);
    loadImage(*imageIV, platform::makeUrl(placeholderImageURL(podcastItem.imageURL, kArtworkPixels)));

    // song is set before the three marks below, because all of them read it.
    song = SongDataModel::fromPodcastItem(podcastItem);
    // Selected exactly when the local favourites hold this content ID.
    favButton->setSelected(store().getFavByContentId(song->contentID).has_value());
    checkDownload(*song);
    musicState();
}

// Follows the episode, not the list it was played from; a player whose index
// is outside its list leaves the mark as it is.
void PDHTrendingNowCell::musicState() {
    const MusicPlayerPresenting& player = MusicPlayerPresenting::shared();
    const std::optional<SongDataModel> current = player.currentSong();
    if (!current) {
        return;
    }
    // Selected only when this row's episode is the current one and it is playing; a paused current
    // episode shows the play picture.
    playButton->setSelected(song && song->contentID == current->contentID &&
                            player.playState() == AudioPlayerState::playing);
}

void PDHTrendingNowCell::checkDownload(const SongDataModel& item) {
    // Drops any download followed for an earlier episode, since a reused row may still be
    // following one.
    downloadFollower_.stop();
    // A song already stored counts as downloaded, and nothing is followed.
    if (store().getSongBy(item.contentID)) {
        showDownloadButton(true);
        return;
    }
    const std::optional<QString> key = downloadKey(item);
    // With no key the row follows nothing; otherwise follow tells whether a download is running
    // under that key.
    const bool following = key && downloadFollower_.follow(
                                      *key,
                                      [this](double fraction) {
                                          // Each progress step swaps the button for the ring,
                                          // which shows the fraction.
                                          progressView->setProgress(fraction, true);
                                          progressView->setHidden(false);
                                          downloadButton->setHidden(true);
                                      },
                                      [this](const platform::DownloadResult& result) {
                                          // A successful result shows the downloaded mark and
                                          // resets the ring.
                                          if (result) {
                                              showDownloadButton(true);
                                              progressView->setProgress(0.0, true);
                                          }
                                      });
    // With no stored copy and no running download, the plain download button shows.
    if (!following) {
        showDownloadButton(false);
    }
}

void PDHTrendingNowCell::showDownloadButton(bool downloaded) {
    // Brings back the button that the progress callback hid, and hides the ring.
    downloadButton->setHidden(false);
    downloadButton->setSelected(downloaded);
    progressView->setHidden(true);
}

void PDHTrendingNowCell::onDownloadPressed() {
    // A tap on an episode already stored, or before any configure, asks nothing of the owner.
    if (song && !store().getSongBy(song->contentID)) {
        onDownload(*song);
    }
}

void PDHTrendingNowCell::onFavPressed() {
    // The owner's callback runs first, even when no episode is set.
    onFav();
    if (!song) {
        return;
    }
    // The state is read from the database, not from the button, so the toggle follows what is
    // stored.
    const bool wasFavourite = store().getFavByContentId(song->contentID).has_value();
    if (wasFavourite) {
        store().removeFavourite(song->contentID);
    } else {
        store().addToFavourite(*song);
    }
    favButton->setSelected(!wasFavourite);
}

void PDHTrendingNowCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    // The card sits 16 points in from each side and 6 from top and bottom: a 375 by 190 content
    // view gives a card at (16, 6) sized 343 by 178.
    const QRectF card = bounds.adjusted(kCardMargin, kCardGap, -kCardMargin, -kCardGap);
    mainContentView->setFrame(card);

    const double width = card.width();
    imageIV->setFrame(QRectF(kPadding, kPadding, kArtworkSide, kArtworkSide));
    // Text starts right of the artwork at 12 + 72 + 12 = 96; in a 343-wide card it is 343 − 96 −
    // 12 = 235 wide, and max keeps widths at 0 or more in very narrow cards.
    const double textLeft = kPadding + kArtworkSide + kPadding;
    const double textWidth = std::max(0.0, width - textLeft - kPadding);
    titleLabel->setFrame(QRectF(textLeft, kPadding + 10, textWidth, 22));
    subtitleLabel->setFrame(QRectF(textLeft, kPadding + 36, textWidth, 18));
    // The about text spans the card below the artwork, starting at y 12 + 72 + 8 = 92, 32 points
    // high for its two lines.
    detailsLabel->setFrame(
        QRectF(kPadding, kPadding + kArtworkSide + 8, std::max(0.0, width - 2 * kPadding), 32));

    // The buttons sit on the card's bottom padding: in a 178-high card, 178 − 12 − 32 = 134.
    const double buttonTop = card.height() - kPadding - kButtonSide;
    durationLabel->setFrame(QRectF(kPadding, buttonTop, std::max(0.0, width / 2), kButtonSide));
    double right = width - kPadding - kButtonSide;
    for (ui::View* button : {static_cast<ui::View*>(downloadButton), static_cast<ui::View*>(favButton),
                             static_cast<ui::View*>(playButton)}) {
        // Placed right to left with 8 points between them: in a 343-wide card, download goes at x
        // 299, favourite at 259 and play at 219.
        button->setFrame(QRectF(right, buttonTop, kButtonSide, kButtonSide));
        right -= kButtonSide + 8;
    }
    // The ring takes the download button's frame, so the two swap in the same spot.
    progressView->setFrame(downloadButton->frame());
}

}  // namespace varnoli
