#pragma once

#include "ui/View.h"

#include <QColor>

#include <concepts>

namespace varnoli {

// What every spinner offers: a figure of twice `radius` across in `color`,
// started and stopped.
class IndicatorProtocol {
public:
    virtual ~IndicatorProtocol() = default;

    virtual double radius() const = 0;
    virtual void setRadius(double radius) = 0;
    virtual QColor color() const = 0;
    virtual void setColor(const QColor& color) = 0;
    virtual bool isAnimating() const = 0;
    virtual void startAnimating() = 0;
    virtual void stopAnimating() = 0;

protected:
    IndicatorProtocol() = default;
    IndicatorProtocol(const IndicatorProtocol&) = default;
    IndicatorProtocol& operator=(const IndicatorProtocol&) = default;
};

// A spinner that is a view, as a loading button shows one.
template <class T>
concept IndicatorView = std::derived_from<T, ui::View> && std::derived_from<T, IndicatorProtocol>;

}  // namespace varnoli
