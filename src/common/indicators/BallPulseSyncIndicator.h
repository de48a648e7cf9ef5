#pragma once

#include "common/indicators/LBIndicator.h"

namespace varnoli {

// Three balls in a row that bob down and up in turn, left to right.
class BallPulseSyncIndicator : public LBIndicator {
    Q_OBJECT

public:
    using LBIndicator::LBIndicator;

protected:
    void setUpAnimation(ui::Layer& layer, QSizeF size) override;
};

}  // namespace varnoli
