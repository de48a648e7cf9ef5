#pragma once

#include "common/indicators/LBIndicator.h"

namespace varnoli {

// Three balls in a row that shrink and fade, the outer pair beating against
// the middle one.
class BallBeatIndicator : public LBIndicator {
    Q_OBJECT

public:
    using LBIndicator::LBIndicator;

protected:
    void setUpAnimation(ui::Layer& layer, QSizeF size) override;
};

}  // namespace varnoli
