#pragma once

#include "ui/View.h"

#include <QTimer>

namespace varnoli::ui {

// A spinner that turns while animating and, by default, hides when stopped.
// It starts 20 points square.
class ActivityIndicator : public View {
    Q_OBJECT

public:
    // A grey spinner for light backgrounds, a white one for dark.
    enum class Style { Gray, White };

    explicit ActivityIndicator(QWidget* parent = nullptr);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    Style style() const { return style_; }
    // Also sets the colour to the style's.
    void setStyle(Style style);
    QColor tintColor() const { return tintColor_; }
    void setTintColor(const QColor& color) { tintColor_ = color; }
    // The spinner's style for content of `color`: grey where the colour is
    // dark (more than half key), white otherwise; the colour becomes the tint.
    void applyTint(const QColor& color);

    // Half the frame's width. Setting it makes the frame a square of twice the
    // radius at the same origin.
    double radius() const { return frame().width() / 2; }
    void setRadius(double radius);

    QSizeF sizeThatFits(const QSizeF&) const override { return {20, 20}; }

protected:
    void draw(QPainter& painter) override;

private:
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
    QColor color_ = Qt::gray;
    Style style_ = Style::Gray;
    QColor tintColor_;
    int step_ = 0;
    QTimer ticker_;
};

}  // namespace varnoli::ui
