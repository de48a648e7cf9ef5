/*
 * Fills and lays out the song-list row. Two configure overloads take a SongDataModel or a
 * TrackList; each sets the texts, artwork and buttons, keeps the shown item in song and runs the
 * download check. The caller-tune tap passes song to the owner's onRBT, and the more tap calls
 * onMoreMenu. layoutSubviews places the trailing controls from right to left and gives the texts
 * what remains.
 */
#include "common/SongsCell.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/CircularProgress.h"
#include "common/DurationText.h"
#include "core/ImageViewLoading.h"
#include "models/ContentType.h"
#include "models/feature/PodcastAudioResponse.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/StackView.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace varnoli {

namespace {

constexpr qint64 kArtworkSize = 300;
constexpr double kCornerRadius = 8;
constexpr double kMoreSide = 44;
constexpr double kRbtSide = 32;
constexpr double kMarkSide = 16;

// The duration line of a song-like item, by its kind; none hides the line.
std::optional<QString> durationText(const SongDataModel& item) {
    // Picks by the kind's raw code. For "S" the duration goes through secondsDurationText, and for
    // "PD" it is used as given. Every other kind, videos among them, hides the line.
    const QString code = ContentType(item.contentType).rawValue();
    if (code == QLatin1String("S")) {
        return secondsDurationText(item.duration);
    }
    if (code == QLatin1String("PD")) {
        return item.duration;
    }
    return std::nullopt;
}

// "Sat, 1 May 2021 • 25:30", or the duration alone when the date does not read.
QString episodeLine(const TrackList& track) {
    // The date is parsed in ISO form, such as "2021-05-01"; a missing or differently formatted
    // date leaves only the duration. Day and month names follow the default locale.
    const QDate date = QDate::fromString(track.ceateDate, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
        return track.duration;
    }
    return QLocale().toString(date, QStringLiteral("ddd, d MMM yyyy")) + QStringLiteral(" \u2022 ") +
           track.duration;
}

}  // namespace

SongsCell::SongsCell()
    : liveIV(new ui::ImageView),
      moreView(new ui::View),
      imageIV(new ui::ImageView),
      rbtButton(new ui::Button),
      durationStack(new ui::StackView) {
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    durationStack->addArrangedSubview(durationLabel);
    liveIV->setHidden(true);
    liveIV->setImage(AppImage(AppImage::playRadio).image());
    liveIV->setTintColor(AppColor::accent());
    liveIV->setContentMode(ui::ContentMode::ScaleAspectFit);
    rbtButton->setImage(AppImage(AppImage::rbtUnchecked).image());
    rbtButton->onTap([this] { onRBTPressed(); });
    moreButton->onTap([this] { onMoreMenuPressed(); });
    moreView->addSubview(moreButton);
    moreView->addSubview(progressView);
    // Each part is added straight to the content view. The ring and the more button live inside
    // moreView, so they share one frame.
    for (ui::View* view : {static_cast<ui::View*>(imageIV), static_cast<ui::View*>(durationStack),
                           static_cast<ui::View*>(rbtButton), static_cast<ui::View*>(liveIV), moreView}) {
        contentView()->addSubview(view);
    }
}

SongsCell::~SongsCell() = default;

void SongsCell::awakeFromNib() {
    ItemRowCell::awakeFromNib();
    imageIV->layer().setCornerRadius(kCornerRadius);
    imageIV->setClipsToBounds(true);
    imageIV->layer().setMaskedCorners(ui::Layer::TopLeft | ui::Layer::BottomLeft);
}

void SongsCell::configure(const SongDataModel& item) {
    titleLabel->setText(item.title);
    subtitleLabel->setText(item.artistname.value_or(QString()));
    // The duration line is shown again first, since a reused row may have hidden it for an earlier
    // item.
    durationStack->setHidden(false);
    subtitleLabel->setHidden(!item.artistname);
    const std::optional<QString> duration = durationText(item);
    if (duration) {
        durationLabel->setText(*duration);
    } else {
        durationStack->setHidden(true);
    }
    loadSizedImage(*imageIV, item.image, kArtworkSize);
    rbtButton->setHidden(!item.isRBT);
    // song is stored before the download check, and the caller-tune button hands it to onRBT.
    song = item;
    checkDownload(item);
}

void SongsCell::configure(const TrackList& track) {
    titleLabel->setText(track.name);
    subtitleLabel->setText(track.starring);
    loadSizedImage(*imageIV, track.imageURL, kArtworkSize);
    // "LM" marks a live track. The live mark takes the more button's place, so a live row offers
    // no menu.
    const bool live = track.trackType == QLatin1String("LM");
    moreView->setHidden(live);
    liveIV->setHidden(!live);
    durationLabel->setText(episodeLine(track));
    song = SongDataModel::fromTrackList(track);
    checkDownload(*song);
}

void SongsCell::checkDownload(const SongDataModel& item) {
    showDownloadState(item);
}

void SongsCell::onRBTPressed() {
    onRBT(song);
}

void SongsCell::onMoreMenuPressed() {
    onMoreMenu();
}

void SongsCell::layoutSubviews() {
    ItemRowCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    const double side = area.height();
    shadowView->setFrame(area);
    imageIV->setFrame(QRectF(0, 0, side, side));

    // Controls keep fixed places even when hidden. On a 375 × 64 content view, more sits at x 331,
    // y 10; caller-tune at x 299, y 16; the download mark at x 279, y 24; the texts start at x 76
    // and are 195 wide.
    double right = area.width() - kMoreSide;
    const QRectF moreFrame(right, (side - kMoreSide) / 2, kMoreSide, kMoreSide);
    moreView->setFrame(moreFrame);
    // The live mark is the more frame inset by 10 on each side, so it sits where the more button
    // would.
    liveIV->setFrame(moreFrame.adjusted(10, 10, -10, -10));
    moreButton->setFrame(QRectF(0, 0, kMoreSide, kMoreSide));
    progressView->setFrame(QRectF(6, 6, kMoreSide - 12, kMoreSide - 12));
    right -= kRbtSide;
    rbtButton->setFrame(QRectF(right, (side - kRbtSide) / 2, kRbtSide, kRbtSide));
    right -= kMarkSide + 4;
    downloadMarkIV->setFrame(QRectF(right, (side - kMarkSide) / 2, kMarkSide, kMarkSide));

    const double left = side + 12;
    // Clamped so a narrow row gets zero-width labels rather than negative ones.
    const double width = std::max(0.0, right - 8 - left);
    titleLabel->setFrame(QRectF(left, 8, width, 18));
    subtitleLabel->setFrame(QRectF(left, 26, width, 16));
    durationStack->setFrame(QRectF(left, 42, width, 14));
}

}  // namespace varnoli
