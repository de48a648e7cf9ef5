#pragma once

#include "common/indicators/LBIndicator.h"
#include "ui/ShapeLayer.h"

#include <memory>

namespace varnoli {

// A circular arc that turns while the drawn stretch of the circle grows and
// shrinks. Unlike the other drawn spinners it keeps one arc layer for its
// whole life: a start adds the animations to it and a stop removes them. It
// is hidden until started.
class MaterialLoadingIndicator : public LBIndicator {
    Q_OBJECT

public:
    explicit MaterialLoadingIndicator(QWidget* parent = nullptr);

    const std::shared_ptr<ui::ShapeLayer>& drawableLayer() const { return drawableLayer_; }
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);

    // Hides the view and sets the arc up afresh in the current colour: the
    // stroke takes the colour only here.
    void setup();

    // Also when not animating: the view ends hidden and still.
    void stopAnimating() override;

protected:
    // Animates the arc layer, whatever the size.
    void setUpAnimation(ui::Layer& layer, QSizeF size) override;
    void layoutSubviews() override;

private:
    void updatePath();
    void layoutArcLayer();
    static void addArcAnimations(ui::Sublayer& layer);

    std::shared_ptr<ui::ShapeLayer> drawableLayer_ = std::make_shared<ui::ShapeLayer>();
    double lineWidth_ = 3;
};

}  // namespace varnoli
