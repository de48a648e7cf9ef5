/*
 * Builds the full-screen player's controls once in the constructor and places them on every layout
 * pass, top to bottom: nav bar, artwork pager, title block with favourite button, position slider
 * with time labels, the transport row, and a four-slot row of secondary controls. All heights come
 * from the constants below. Only the gaps between rows grow, sharing whatever height the view has
 * beyond the fixed content. The download slot stacks the download button and a progress ring in
 * the same place so the screen can show either one.
 */
#include "screens/music-player/MusicPlayerView.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/CircularProgress.h"
#include "common/indicators/LoadingButton.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/PagerView.h"
#include "ui/Slider.h"
#include "ui/StackView.h"

#include <algorithm>
#include <initializer_list>

namespace varnoli {

namespace {

constexpr double kMargin = 24;
constexpr double kNavBarHeight = 56;
constexpr double kNavButtonSide = 40;
constexpr double kPagerTop = kNavBarHeight + 16;
// Room around the artwork for its shadow and the zoomed-out neighbours.
constexpr double kPagerSlack = 20;
constexpr double kTitleGap = 24;
constexpr double kTitleHeight = 28;
constexpr double kSubtitleHeight = 22;
constexpr double kFavouriteSide = 40;
constexpr double kSliderGap = 20;
constexpr double kSliderHeight = 28;
constexpr double kTimeHeight = 18;
constexpr double kTransportGap = 24;
constexpr double kPlaySide = 72;
constexpr double kSkipSide = 48;
constexpr double kModeSide = 40;
constexpr double kBottomGap = 32;
constexpr double kBottomHeight = 44;
// The gaps that share the height left over on a tall screen.
constexpr int kStretchedGaps = 6;

// Makes a button showing one app image at its natural size. The caller adds it to a parent view.
ui::Button* imageButton(AppImage image) {
    auto* button = new ui::Button;
    button->setImage(image.image());
    return button;
}

ui::Label* label(double size, const QColor& color, ui::TextAlignment alignment, bool bold = false) {
    auto* made = new ui::Label;
    made->setFont(ui::Font::system(size, bold ? ui::Font::Weight::Semibold : ui::Font::Weight::Regular));
    made->setTextColor(color);
    made->setTextAlignment(alignment);
    return made;
}

}  // namespace

// Creates every subview and attaches it. Frames stay unset until layoutSubviews runs. The
// secondary controls go into the horizontal stack rather than onto this view directly.
MusicPlayerView::MusicPlayerView() {
    navBar = new ui::View;
    backButton = imageButton(AppImage::down);
    navTitleLabel = label(17, AppColor::textPrimary(), ui::TextAlignment::Center, true);
    navBar->addSubview(backButton);
    navBar->addSubview(navTitleLabel);
    addSubview(navBar);

    pagerView = new ui::PagerView;
    addSubview(pagerView);

    titleLabel = label(20, AppColor::textPrimary(), ui::TextAlignment::Left, true);
    subtitleLabel = label(15, AppColor::textSecondary(), ui::TextAlignment::Left);
    favouriteButtonn = imageButton(AppImage::favourites);
    addSubview(titleLabel);
    addSubview(subtitleLabel);
    addSubview(favouriteButtonn);

    songSlider = new ui::Slider;
    songSlider->setMinimumTrackTintColor(AppColor::accent());
    currentTimeLabel = label(12, AppColor::textSecondary(), ui::TextAlignment::Left);
    totalDurationLabel = label(12, AppColor::textSecondary(), ui::TextAlignment::Right);
    addSubview(songSlider);
    addSubview(currentTimeLabel);
    addSubview(totalDurationLabel);

    suffelButton = imageButton(AppImage::shuffle);
    backwardButton = imageButton(AppImage::backwardMusic);
    playButton = new LoadingButton;
    forewardButton = imageButton(AppImage::forwardMusic);
    repateButton = imageButton(AppImage::repeatMusic);
    for (ui::View* control : std::initializer_list<ui::View*>{suffelButton, backwardButton, playButton,
                                                              forewardButton, repateButton}) {
        addSubview(control);
    }

    volumeButton = imageButton(AppImage::volume);
    addToLibraryButton = imageButton(AppImage::libraryAdd);
    addToQueueButton = imageButton(AppImage::queueMusic);
    downloadSlot = new ui::View;
    downloadButton = imageButton(AppImage::download);
    progressView = new CircularProgress;
    // The ring starts hidden, so the slot at first shows only the download button that shares its
    // space.
    progressView->setHidden(true);
    downloadSlot->addSubview(downloadButton);
    downloadSlot->addSubview(progressView);
    bottomView = new ui::StackView;
    bottomView->setAxis(ui::StackView::Axis::Horizontal);
    bottomView->setDistribution(ui::StackView::Distribution::FillEqually);
    for (ui::View* control :
         std::initializer_list<ui::View*>{volumeButton, addToLibraryButton, addToQueueButton, downloadSlot}) {
        bottomView->addArrangedSubview(control);
    }
    addSubview(bottomView);
}

// Renders the image at a fixed 64 by 64 pixels rather than its natural size before handing it to
// the play button.
void MusicPlayerView::showPlayImage(AppImage image) {
    playButton->setImage(image.image(QSize(kPlayImagePixels, kPlayImagePixels)));
}

// Everything is placed from the current bounds. The fixed content is 404 points plus the artwork.
// On a 390 by 844 view the artwork is 260, so content is 664 and the 180 spare points give a
// stretch of 30. A view shorter than the content gets a stretch of 0: the rows keep their fixed
// spacing and the lower ones lie past the bottom edge.
void MusicPlayerView::layoutSubviews() {
    const double width = bounds().width();
    const double inner = width - 2 * kMargin;
    // The artwork is two thirds of the width, square.
    const double artworkSide = width * 2 / 3;
    const double content = kPagerTop + artworkSide + kPagerSlack + kTitleGap + kTitleHeight +
                           kSubtitleHeight + kSliderGap + kSliderHeight + kTimeHeight + kTransportGap +
                           kPlaySide + kBottomGap + kBottomHeight;
    // Five shares go into the gaps above the pager, title, slider, transport row and bottom row.
    // The sixth is left as space below the bottom row.
    const double stretch = std::max(0.0, bounds().height() - content) / kStretchedGaps;

    navBar->setFrame(QRectF(0, 0, width, kNavBarHeight));
    backButton->setFrame(
        QRectF(kMargin / 2, (kNavBarHeight - kNavButtonSide) / 2, kNavButtonSide, kNavButtonSide));
    navTitleLabel->setFrame(
        QRectF(kMargin + kNavButtonSide, 0, width - 2 * (kMargin + kNavButtonSide), kNavBarHeight));

    const double pagerTop = kPagerTop + stretch;
    // The pager frame is full width and 20 points taller than the artwork, while each item is the
    // artwork square. At width 390 that is a 390 by 280 frame holding 260-point items.
    pagerView->setFrame(QRectF(0, pagerTop, width, artworkSide + kPagerSlack));
    pagerView->setItemSize(QSizeF(artworkSide, artworkSide));

    const double titleTop = pagerTop + artworkSide + kPagerSlack + kTitleGap + stretch;
    titleLabel->setFrame(QRectF(kMargin, titleTop, inner - kFavouriteSide, kTitleHeight));
    subtitleLabel->setFrame(
        QRectF(kMargin, titleTop + kTitleHeight, inner - kFavouriteSide, kSubtitleHeight));
    // The favourite button is centred on the 50-point title block: its top is titleTop + (28 + 22
    // - 40) / 2 = titleTop + 5.
    favouriteButtonn->setFrame(QRectF(width - kMargin - kFavouriteSide,
                                      titleTop + (kTitleHeight + kSubtitleHeight - kFavouriteSide) / 2,
                                      kFavouriteSide, kFavouriteSide));

    const double sliderTop = titleTop + kTitleHeight + kSubtitleHeight + kSliderGap + stretch;
    songSlider->setFrame(QRectF(kMargin, sliderTop, inner, kSliderHeight));
    const double timeTop = sliderTop + kSliderHeight;
    currentTimeLabel->setFrame(QRectF(kMargin, timeTop, inner / 2, kTimeHeight));
    totalDurationLabel->setFrame(QRectF(kMargin + inner / 2, timeTop, inner / 2, kTimeHeight));

    const double transportCentre = timeTop + kTimeHeight + kTransportGap + stretch + kPlaySide / 2;
    const auto place = [transportCentre](ui::View* control, double centreX, double side) {
        control->setFrame(QRectF(centreX - side / 2, transportCentre - side / 2, side, side));
    };
    place(suffelButton, kMargin + kModeSide / 2, kModeSide);
    // The skip buttons keep a 16-point gap from the play button. At width 390 the backward centre
    // is 195 - 36 - 16 - 24 = 119, so its right edge is at 143 and the play button's left edge is
    // at 159.
    place(backwardButton, width / 2 - kPlaySide / 2 - 16 - kSkipSide / 2, kSkipSide);
    place(playButton, width / 2, kPlaySide);
    place(forewardButton, width / 2 + kPlaySide / 2 + 16 + kSkipSide / 2, kSkipSide);
    place(repateButton, width - kMargin - kModeSide / 2, kModeSide);

    const double bottomTop = transportCentre + kPlaySide / 2 + kBottomGap + stretch;
    bottomView->setFrame(QRectF(kMargin, bottomTop, inner, kBottomHeight));
    // The download button and ring are framed inside downloadSlot, so their coordinates are
    // relative to it. The slot width is taken as a quarter of the row, the share FillEqually gives
    // each of the four slots.
    const double slotWidth = inner / 4;
    downloadButton->setFrame(QRectF(0, 0, slotWidth, kBottomHeight));
    // The ring is 36 points square, centred across the slot and inset 4 points from the top and
    // bottom of the 44-point row.
    const double ring = kBottomHeight - 8;
    progressView->setFrame(QRectF((slotWidth - ring) / 2, 4, ring, ring));
}

}  // namespace varnoli
