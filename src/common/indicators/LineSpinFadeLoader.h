#pragma once

#include "common/indicators/LBIndicator.h"

namespace varnoli {

// Eight rounded bars along the radii of a ring that fade in turn, clockwise.
class LineSpinFadeLoader : public LBIndicator {
    Q_OBJECT

public:
    using LBIndicator::LBIndicator;

protected:
    void setUpAnimation(ui::Layer& layer, QSizeF size) override;
};

}  // namespace varnoli
