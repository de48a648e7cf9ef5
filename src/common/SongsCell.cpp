#include "common/SongsCell.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/CircularProgress.h"
#include "common/FollowDownload.h"
#include "common/ItemDownload.h"
#include "core/ImageViewLoading.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/ContentType.h"
#include "models/feature/PodcastAudioResponse.h"
#include "ui/Animator.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/StackView.h"

#include <QDate>
#include <QLocale>
#include <QPointer>

#include <chrono>
#include <cmath>

namespace varnoli {

namespace {

constexpr qint64 kArtworkSize = 300;
constexpr double kCornerRadius = 8;
constexpr double kMoreSide = 44;
constexpr double kRbtSide = 32;
constexpr double kMarkSide = 16;
constexpr std::chrono::milliseconds kSelectionFade{200};

// The system's light grey at the alpha of a touched row.
QColor touchTint() {
    return QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3, 0.2f);
}

// "4:05" for 245 seconds: minutes and seconds, minutes uncapped; the empty
// text when the seconds make no time.
QString positionalDuration(double seconds) {
    if (!std::isfinite(seconds) || std::abs(seconds) > 1e15) {
        return QString();
    }
    const qint64 whole = std::llround(seconds);
    const qint64 size = std::abs(whole);
    const QString text = QStringLiteral("%1:%2").arg(size / 60).arg(size % 60, 2, 10, QLatin1Char('0'));
    return whole < 0 ? QStringLiteral("-") + text : text;
}

// The duration line of a song-like item, by its kind; none hides the line.
std::optional<QString> durationText(const SongDataModel& item) {
    const QString code = ContentType(item.contentType).rawValue();
    if (code == QLatin1String("S")) {
        bool isNumber = false;
        const double seconds = item.duration.trimmed().toDouble(&isNumber);
        return isNumber ? positionalDuration(seconds) : QStringLiteral("00:00");
    }
    if (code == QLatin1String("PD")) {
        return item.duration;
    }
    return std::nullopt;
}

// "Sat, 1 May 2021 • 25:30", or the duration alone when the date does not read.
QString episodeLine(const TrackList& track) {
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
      shadowView(new ui::View),
      imageIV(new ui::ImageView),
      titleLabel(new ui::Label),
      subtitleLabel(new ui::Label),
      durationLabel(new ui::Label),
      rbtButton(new ui::Button),
      moreButton(new ui::Button),
      durationStack(new ui::StackView),
      downloadMarkIV(new ui::ImageView),
      progressView(new CircularProgress) {
    setBackgroundColor(AppColor::white());
    contentView()->addSubview(shadowView);
    imageIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    titleLabel->setFont(ui::Font::system(15, ui::Font::Weight::Semibold));
    subtitleLabel->setFont(ui::Font::system(13));
    durationLabel->setFont(ui::Font::system(12));
    durationStack->addArrangedSubview(durationLabel);
    liveIV->setHidden(true);
    liveIV->setImage(AppImage(AppImage::playRadio).image());
    liveIV->setTintColor(AppColor::accent());
    liveIV->setContentMode(ui::ContentMode::ScaleAspectFit);
    downloadMarkIV->setImage(AppImage(AppImage::music_download).image());
    downloadMarkIV->setTintColor(AppColor::accent());
    downloadMarkIV->setContentMode(ui::ContentMode::ScaleAspectFit);
    rbtButton->setImage(AppImage(AppImage::rbtUnchecked).image());
    rbtButton->onTap([this] { onRBTPressed(); });
    moreButton->setImage(AppImage(AppImage::more).image());
    moreButton->setTintColor(AppColor::textSecondary());
    moreButton->onTap([this] { onMoreMenuPressed(); });
    progressView->setLineWidth(3);
    progressView->setPercentColor(AppColor::textSecondary());
    moreView->addSubview(moreButton);
    moreView->addSubview(progressView);
    for (ui::View* view : {static_cast<ui::View*>(imageIV), static_cast<ui::View*>(titleLabel),
                           static_cast<ui::View*>(subtitleLabel), static_cast<ui::View*>(durationStack),
                           static_cast<ui::View*>(downloadMarkIV), static_cast<ui::View*>(rbtButton),
                           static_cast<ui::View*>(liveIV), moreView}) {
        contentView()->addSubview(view);
    }
}

SongsCell::~SongsCell() = default;

void SongsCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    setClipsToBounds(false);
    layer().setCornerRadius(kCornerRadius);
    layer().setShadowRadius(6);
    layer().setShadowColor(AppColor::shadow());
    layer().setShadowOffset(QPointF(0, 2.77));
    layer().setShadowOpacity(1.0);

    shadowView->setClipsToBounds(false);
    shadowView->layer().setCornerRadius(kCornerRadius);
    shadowView->layer().setShadowColor(QColor::fromRgbF(0, 0, 0, 0.05f));
    shadowView->layer().setShadowOpacity(1.0);
    shadowView->layer().setShadowRadius(4);
    shadowView->layer().setShadowOffset(QPointF(0, 0));

    titleLabel->setTextColor(AppColor::textPrimary());
    subtitleLabel->setTextColor(AppColor::textSecondary());
    durationLabel->setTextColor(AppColor::textSecondary());

    imageIV->layer().setCornerRadius(kCornerRadius);
    imageIV->setClipsToBounds(true);
    imageIV->layer().setMaskedCorners(ui::Layer::TopLeft | ui::Layer::BottomLeft);

    progressView->setHidden(true);
    downloadMarkIV->setHidden(true);
}

void SongsCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    show(DownloadLook::plain);
}

void SongsCell::setSelected(bool selected) {
    ui::CollectionViewCell::setSelected(selected);
    if (!selected) {
        titleLabel->setTextColor(AppColor::textPrimary());
        shadowView->setBackgroundColor(Qt::transparent);
        return;
    }
    titleLabel->setTextColor(AppColor::accent());
    shadowView->setBackgroundColor(touchTint());
    QPointer<ui::View> tinted = shadowView;
    ui::Animator::current().animate(kSelectionFade, kSelectionFade,
                                    [tinted] {
                                        if (tinted) {
                                            tinted->setBackgroundColor(Qt::transparent);
                                        }
                                    },
                                    {});
}

void SongsCell::setHighlighted(bool highlighted) {
    ui::CollectionViewCell::setHighlighted(highlighted);
    shadowView->setBackgroundColor(highlighted ? touchTint() : QColor(Qt::transparent));
}

void SongsCell::configure(const SongDataModel& item) {
    titleLabel->setText(item.title);
    subtitleLabel->setText(item.artistname.value_or(QString()));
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
    song = item;
    checkDownload(item);
}

void SongsCell::configure(const TrackList& track) {
    titleLabel->setText(track.name);
    subtitleLabel->setText(track.starring);
    loadSizedImage(*imageIV, track.imageURL, kArtworkSize);
    const bool live = track.trackType == QLatin1String("LM");
    moreView->setHidden(live);
    liveIV->setHidden(!live);
    durationLabel->setText(episodeLine(track));
    song = SongDataModel::fromTrackList(track);
    checkDownload(*song);
}

void SongsCell::checkDownload(const SongDataModel& item) {
    if (DatabaseHandler{viewContext()}.getSongBy(item.contentID)) {
        show(DownloadLook::downloaded);
        return;
    }
    const std::optional<QString> key = downloadKey(item);
    if (!key || !follow(*key)) {
        show(DownloadLook::plain);
    }
}

// Takes over the running download's handlers, if there is one; the row looks
// as it did until its first progress call.
bool SongsCell::follow(const QString& key) {
    return followDownload(key, *this,
                          DownloadRowLook{
                              .showsItem = [this, key] { return shows(key); },
                              .showProgress =
                                  [this](double fraction) {
                                      progressView->setProgress(fraction, true);
                                      moreButton->setHidden(true);
                                      progressView->setHidden(false);
                                  },
                              .showDownloaded =
                                  [this] {
                                      show(DownloadLook::downloaded);
                                      progressView->setProgress(0.0, true);
                                  },
                              .showOtherItem = [this] { hideProgress(); },
                          });
}

bool SongsCell::shows(const QString& key) const {
    return song && downloadKey(*song) == key;
}

void SongsCell::show(DownloadLook look) {
    downloadMarkIV->setHidden(look != DownloadLook::downloaded);
    hideProgress();
}

void SongsCell::hideProgress() {
    progressView->setHidden(true);
    moreButton->setHidden(false);
}

void SongsCell::onRBTPressed() {
    onRBT(song);
}

void SongsCell::onMoreMenuPressed() {
    onMoreMenu();
}

void SongsCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    const double side = area.height();
    shadowView->setFrame(area);
    imageIV->setFrame(QRectF(0, 0, side, side));

    double right = area.width() - kMoreSide;
    const QRectF moreFrame(right, (side - kMoreSide) / 2, kMoreSide, kMoreSide);
    moreView->setFrame(moreFrame);
    liveIV->setFrame(moreFrame.adjusted(10, 10, -10, -10));
    moreButton->setFrame(QRectF(0, 0, kMoreSide, kMoreSide));
    progressView->setFrame(QRectF(6, 6, kMoreSide - 12, kMoreSide - 12));
    right -= kRbtSide;
    rbtButton->setFrame(QRectF(right, (side - kRbtSide) / 2, kRbtSide, kRbtSide));
    right -= kMarkSide + 4;
    downloadMarkIV->setFrame(QRectF(right, (side - kMarkSide) / 2, kMarkSide, kMarkSide));

    const double left = side + 12;
    const double width = std::max(0.0, right - 8 - left);
    titleLabel->setFrame(QRectF(left, 8, width, 18));
    subtitleLabel->setFrame(QRectF(left, 26, width, 16));
    durationStack->setFrame(QRectF(left, 42, width, 14));
}

}  // namespace varnoli
