#pragma once

#include "common/indicators/LBIndicator.h"

namespace varnoli {

// Eight balls on a ring that shrink and fade in turn, the fading running
// clockwise round the ring.
class BallSpinFadeIndicator : public LBIndicator {
    Q_OBJECT

public:
    using LBIndicator::LBIndicator;

protected:
    void setUpAnimation(ui::Layer& layer, QSizeF size) override;
};

}  // namespace varnoli
