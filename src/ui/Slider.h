/*
 * Declares a slider's range, value, continuity flag and look. Each setter for the value or either
 * bound re-clamps the value, and thumb images are kept per control state.
 */
#pragma once

#include "ui/Control.h"

#include <QImage>

namespace varnoli::ui {

// A value between a minimum and a maximum, dragged along a track. Dragging
// sends ValueChanged as the value moves (or only at the end when not continuous).
class Slider : public Control {
    Q_OBJECT

public:
    explicit Slider(QWidget* parent = nullptr);

    double value() const { return value_; }
    void setValue(double value);
    double minimumValue() const { return minimum_; }
    void setMinimumValue(double value);
    double maximumValue() const { return maximum_; }
    void setMaximumValue(double value);
    bool isContinuous() const { return continuous_; }
    // Only decides whether press and move send ValueChanged; a release sends it either way.
    void setContinuous(bool continuous) { continuous_ = continuous; }

    // Looks up the image for one state in thumbs_; when it is null, draw paints the default white
    // circle.
    QImage thumbImage(int state = Normal) const { return thumbs_.value(state); }
    void setThumbImage(const QImage& image, int state = Normal);
    QColor minimumTrackTintColor() const { return minimumTrack_; }
    void setMinimumTrackTintColor(const QColor& color);
    QColor maximumTrackTintColor() const { return maximumTrack_; }
    void setMaximumTrackTintColor(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void draw(QPainter& painter) override;

private:
    // Maps a local x to a value along the track, clamped to the two ends.
    double valueAt(double x) const;
    QSizeF thumbSize() const;

    double value_ = 0;
    double minimum_ = 0;
    double maximum_ = 1;
    bool continuous_ = true;
    // True between a left-button press and its release; moves and releases are ignored while it is
    // false.
    bool dragging_ = false;
    StateValues<QImage> thumbs_;
    QColor minimumTrack_ = QColor(0, 122, 255);
    QColor maximumTrack_ = QColor(0, 0, 0, 50);
};

}  // namespace varnoli::ui
