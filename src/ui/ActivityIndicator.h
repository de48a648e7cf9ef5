#pragma once

#include "ui/View.h"

#include <QTimer>

namespace varnoli::ui {

// A spinner that turns while animating and, by default, hides when stopped.
class ActivityIndicator : public View {
    Q_OBJECT

public:
    explicit ActivityIndicator(QWidget* parent = nullptr);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    QSizeF sizeThatFits(const QSizeF&) const override { return {20, 20}; }

protected:
    void draw(QPainter& painter) override;

private:
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
    QColor color_ = Qt::gray;
    int step_ = 0;
    QTimer ticker_;
};

}  // namespace varnoli::ui
