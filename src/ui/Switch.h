#pragma once

#include "ui/Control.h"

namespace varnoli::ui {

// An on/off switch; a tap flips it and sends ValueChanged.
class Switch : public Control {
    Q_OBJECT

public:
    explicit Switch(QWidget* parent = nullptr);

    bool isOn() const { return on_; }
    void setOn(bool on);
    QColor onTintColor() const { return onTint_; }
    void setOnTintColor(const QColor& color);

    QSizeF sizeThatFits(const QSizeF&) const override { return {51, 31}; }

protected:
    void touchUpInside() override;
    void draw(QPainter& painter) override;

private:
    bool on_ = false;
    QColor onTint_ = QColor(52, 199, 89);
};

}  // namespace varnoli::ui
