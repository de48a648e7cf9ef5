#pragma once

#include "ui/View.h"

#include <QPointer>

namespace varnoli::ui {

// A layout value a screen changes at run time (an offset, a width, a height).
// There is no solver: the owning view reads the constant in its layoutSubviews,
// and a change marks that view for layout, to be applied by layoutIfNeeded(),
// inside an animation when the change should be animated.
class LayoutConstraint {
public:
    explicit LayoutConstraint(double constant = 0, View* owner = nullptr)
        : constant_(constant), owner_(owner) {}

    double constant() const { return constant_; }
    void setConstant(double constant) {
        constant_ = constant;
        if (owner_ != nullptr) {
            owner_->setNeedsLayout();
        }
    }

    View* owner() const { return owner_; }
    void setOwner(View* owner) { owner_ = owner; }

private:
    double constant_;
    QPointer<View> owner_;
};

}  // namespace varnoli::ui
