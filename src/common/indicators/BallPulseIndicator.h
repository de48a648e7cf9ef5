#pragma once

#include "common/indicators/LBIndicator.h"

namespace varnoli {

// Three balls in a row that pulse in turn, left to right.
class BallPulseIndicator : public LBIndicator {
    Q_OBJECT

public:
    using LBIndicator::LBIndicator;

protected:
    void setUpAnimation(ui::Layer& layer, QSizeF size) override;
};

}  // namespace varnoli
