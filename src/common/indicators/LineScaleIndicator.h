#pragma once

#include "common/indicators/LBIndicator.h"

namespace varnoli {

// Five bars that stretch and shrink vertically one after another, left to
// right.
class LineScaleIndicator : public LBIndicator {
    Q_OBJECT

public:
    using LBIndicator::LBIndicator;

protected:
    void setUpAnimation(ui::Layer& layer, QSizeF size) override;
};

}  // namespace varnoli
