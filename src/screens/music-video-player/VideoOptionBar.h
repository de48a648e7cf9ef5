#pragma once

#include "ui/View.h"

namespace varnoli {

class VideoMenuView;

// The four options under a music video, side by side in equal widths: watch
// later, favourite, share and download, each showing its resting caption and
// icon until its owner shows a state.
class VideoOptionBar : public ui::View {
    Q_OBJECT

public:
    static constexpr double kHeight = 50;

    explicit VideoOptionBar(QWidget* parent = nullptr);

    VideoMenuView* watchLaterButton;
    VideoMenuView* favButton;
    VideoMenuView* shareButton;
    VideoMenuView* downloadButton;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
