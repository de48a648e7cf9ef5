/*
 * Bridges the toolkit spinner to the indicator interface by forwarding each IndicatorProtocol call
 * to the same-named ui::ActivityIndicator member. The calls are qualified because both bases
 * declare these names, and an unqualified call inside an override would call that override again.
 */
#pragma once

#include "common/indicators/IndicatorProtocol.h"
#include "ui/ActivityIndicator.h"

namespace varnoli {

// The toolkit's spinner as an indicator: the default of a loading button.
class ActivityIndicatorAdapter : public ui::ActivityIndicator, public IndicatorProtocol {
    Q_OBJECT

public:
    using ui::ActivityIndicator::ActivityIndicator;

    double radius() const override { return ui::ActivityIndicator::radius(); }
    void setRadius(double radius) override { ui::ActivityIndicator::setRadius(radius); }
    QColor color() const override { return ui::ActivityIndicator::color(); }
    void setColor(const QColor& color) override { ui::ActivityIndicator::setColor(color); }
    bool isAnimating() const override { return ui::ActivityIndicator::isAnimating(); }
    void startAnimating() override { ui::ActivityIndicator::startAnimating(); }
    void stopAnimating() override { ui::ActivityIndicator::stopAnimating(); }
};

}  // namespace varnoli
