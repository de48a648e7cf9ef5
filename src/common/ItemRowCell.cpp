/*
 * Builds the card row shared by song and video rows. The constructor makes the labels, the more
 * button, the downloaded mark and the progress ring. It hands the last three, with the cell, to a
 * RowDownloadLook. awakeFromNib adds rounded corners and two card shadows and hides the mark and
 * ring. Selection tints the shadow view and then fades the tint out, while highlighting tints only
 * during the touch. prepareForReuse makes the download look forget the previous item, and
 * showDownloadState asks it to check the new one.
 */
#include "common/ItemRowCell.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/CardShadow.h"
#include "common/CircularProgress.h"
#include "common/RowDownloadLook.h"
#include "ui/Animator.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <QPointer>

#include <chrono>

namespace varnoli {

namespace {

// The cell's layer and the shadow view share this radius, so the tint lines up with the card.
constexpr double kCornerRadius = 8;
constexpr std::chrono::milliseconds kSelectionFade{200};

// The system's light grey at the alpha of a touched row.
QColor touchTint() {
    return QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3, 0.2f);
}

}  // namespace

// Members initialise in declaration order, and downloadLook_ is declared last, so the mark, ring
// and button exist before RowDownloadLook takes references to them.
ItemRowCell::ItemRowCell()
    : shadowView(new ui::View),
      titleLabel(new ui::Label),
      subtitleLabel(new ui::Label),
      durationLabel(new ui::Label),
      moreButton(new ui::Button),
      downloadMarkIV(new ui::ImageView),
      progressView(new CircularProgress),
      downloadLook_(new RowDownloadLook(*downloadMarkIV, *progressView, *moreButton, *this)) {
    setBackgroundColor(AppColor::white());
    titleLabel->setFont(ui::Font::system(15, ui::Font::Weight::Semibold));
    subtitleLabel->setFont(ui::Font::system(13));
    durationLabel->setFont(ui::Font::system(12));
    downloadMarkIV->setImage(AppImage(AppImage::music_download).image());
    downloadMarkIV->setTintColor(AppColor::accent());
    downloadMarkIV->setContentMode(ui::ContentMode::ScaleAspectFit);
    moreButton->setImage(AppImage(AppImage::more).image());
    moreButton->setTintColor(AppColor::textSecondary());
    progressView->setLineWidth(3);
    progressView->setPercentColor(AppColor::textSecondary());
    // The casts give the initializer list one element type; shadowView is already a ui::View*.
    for (ui::View* view :
         {shadowView, static_cast<ui::View*>(titleLabel), static_cast<ui::View*>(subtitleLabel),
          static_cast<ui::View*>(durationLabel), static_cast<ui::View*>(downloadMarkIV),
          static_cast<ui::View*>(moreButton), static_cast<ui::View*>(progressView)}) {
        contentView()->addSubview(view);
    }
}

ItemRowCell::~ItemRowCell() = default;

void ItemRowCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    // Clipping is off so the shadows drawn outside the card's bounds stay visible.
    setClipsToBounds(false);
    layer().setCornerRadius(kCornerRadius);
    cardShadow(layer(), 6, QPointF(0, 2.77));
    shadowView->setClipsToBounds(false);
    shadowView->layer().setCornerRadius(kCornerRadius);
    cardShadow(shadowView->layer(), 4, QPointF(0, 0));

    titleLabel->setTextColor(AppColor::textPrimary());
    subtitleLabel->setTextColor(AppColor::textSecondary());
    durationLabel->setTextColor(AppColor::textSecondary());
    // The ring and mark start hidden, and the download look shows them when they apply.
    progressView->setHidden(true);
    downloadMarkIV->setHidden(true);
}

void ItemRowCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // Reuse hands the cell another item, so the download look forgets the earlier one here.
    downloadLook_->forget();
}

void ItemRowCell::setSelected(bool selected) {
    ui::CollectionViewCell::setSelected(selected);
    // Deselecting resets the title colour and tint at once, without animation.
    if (!selected) {
        titleLabel->setTextColor(AppColor::textPrimary());
        shadowView->setBackgroundColor(Qt::transparent);
        return;
    }
    titleLabel->setTextColor(AppColor::accent());
    shadowView->setBackgroundColor(touchTint());
    // The pointer is guarded because the fade can finish after the cell is gone; a cleared pointer
    // skips the reset.
    QPointer<ui::View> tinted = shadowView;
    ui::Animator::current().animate(kSelectionFade, kSelectionFade,
                                    [tinted] {
                                        if (tinted) {
                                            tinted->setBackgroundColor(Qt::transparent);
                                        }
                                    },
                                    {});
}

void ItemRowCell::setHighlighted(bool highlighted) {
    ui::CollectionViewCell::setHighlighted(highlighted);
    // Touch-down tints the card and release clears it; setSelected then adds its own fading tint.
    shadowView->setBackgroundColor(highlighted ? touchTint() : QColor(Qt::transparent));
}

void ItemRowCell::showDownloadState(const SongDataModel& item) {
    downloadLook_->check(item);
}

}  // namespace varnoli
