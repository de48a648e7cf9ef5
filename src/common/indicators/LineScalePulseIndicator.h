#pragma once

#include "common/indicators/LBIndicator.h"

namespace varnoli {

// Five bars that stretch and shrink vertically outward from the middle one.
class LineScalePulseIndicator : public LBIndicator {
    Q_OBJECT

public:
    using LBIndicator::LBIndicator;

protected:
    void setUpAnimation(ui::Layer& layer, QSizeF size) override;
};

}  // namespace varnoli
