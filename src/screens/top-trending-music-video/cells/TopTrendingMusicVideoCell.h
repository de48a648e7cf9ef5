#pragma once

#include "common/section-rows/TVideoCell.h"

namespace varnoli {

// The video tile of the trending grid: the plain video tile with a darkening
// layer over its picture and the video's shown artist under the title.
class TopTrendingMusicVideoCell final : public TVideoCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("TopTrendingMusicVideoCell");

    TopTrendingMusicVideoCell();

    void awakeFromNib() override;
    // A picture address with an open size gets 300 pixels; no artist, no subtitle.
    void configure(const VideoDataModel& video);

    ui::View* overlayView;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
