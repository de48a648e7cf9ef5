#pragma once

#include "common/indicators/IndicatorProtocol.h"
#include "ui/View.h"

namespace varnoli {

// The base of the drawn spinners: starting builds the figure's animated
// sublayers in the view's own layer, stopping hides the view and throws them
// away, so every start runs the figure from the beginning. Subclasses only
// say how the figure is built.
class LBIndicator : public ui::View, public IndicatorProtocol {
    Q_OBJECT

public:
    static constexpr double defaultRadius = 18;

    // Starts as a square of the figure's size: a view draws nothing outside
    // its frame.
    explicit LBIndicator(QWidget* parent = nullptr);

    // The figure is drawn in a square of twice the radius, centred in the view.
    double radius() const override { return radius_; }
    void setRadius(double radius) override { radius_ = radius; }
    // Read when the figure is built: a change shows from the next start.
    QColor color() const override { return color_; }
    void setColor(const QColor& color) override { color_ = color; }
    bool isAnimating() const override { return animating_; }
    void startAnimating() override;
    void stopAnimating() override;

protected:
    // Adds the figure's sublayers, each already animating, to `layer` (this
    // view's own) for a figure of `size`, always twice the radius square.
    virtual void setUpAnimation(ui::Layer& layer, QSizeF size) = 0;

    void setAnimating(bool animating) { animating_ = animating; }

private:
    bool animating_ = false;
    double radius_ = defaultRadius;
    QColor color_;
};

}  // namespace varnoli
