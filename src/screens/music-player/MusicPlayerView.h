#pragma once

#include "common/AppImage.h"
#include "ui/View.h"

namespace varnoli {

class CircularProgress;
class LoadingButton;

namespace ui {
class Button;
class Label;
class PagerView;
class Slider;
class StackView;
}  // namespace ui

// The full-screen player's view tree: the top bar, the artwork pager, the
// song's texts, the position slider, the transport row and the row of
// secondary controls. It only places its parts; the screen fills them.
class MusicPlayerView : public ui::View {
    Q_OBJECT

public:
    // The play button's image is drawn large: its glyph is the whole button.
    static constexpr int kPlayImagePixels = 64;

    MusicPlayerView();

    void showPlayImage(AppImage image);

    ui::View* navBar;
    ui::Label* navTitleLabel;
    ui::Button* backButton;
    ui::PagerView* pagerView;
    ui::Button* favouriteButtonn;
    ui::Label* titleLabel;
    ui::Label* subtitleLabel;
    ui::Slider* songSlider;
    ui::Label* currentTimeLabel;
    ui::Label* totalDurationLabel;
    ui::Button* suffelButton;
    ui::Button* backwardButton;
    LoadingButton* playButton;
    ui::Button* forewardButton;
    ui::Button* repateButton;
    ui::StackView* bottomView;
    ui::Button* volumeButton;
    ui::Button* addToLibraryButton;
    ui::Button* addToQueueButton;
    ui::View* downloadSlot;
    CircularProgress* progressView;
    ui::Button* downloadButton;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
