/*
 * Holds the paint settings of a view's layer as plain values with getters and setters: corner
 * rounding and masking, border, shadow, opacity and compositing. LayerPainter reads them to paint
 * the view, and uses shape() as the outline for the background, border, clipping and default
 * shadow. Because shadow opacity starts at 0 and border width starts at 0, a new layer paints
 * neither until a screen sets them.
 */
#pragma once

#include "ui/Sublayer.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>

namespace varnoli::ui {

// What a view's layer paints besides the view's own drawing: rounded and
// masked corners, border, shadow, sublayers, opacity and compositing. Screens
// set it as they would a phone's layer; tests read it back.
class Layer final : public SublayerHost {
public:
    // Corner bits combine with | into the int that maskedCorners holds: AllCorners has all four
    // bits set, and 0 masks none, which paintBackground treats as not rounded.
    enum Corner {
        TopLeft = 0x1,
        TopRight = 0x2,
        BottomLeft = 0x4,
        BottomRight = 0x8,
        AllCorners = 0xf,
    };
    enum class Compositing { Normal, Multiply };

    explicit Layer(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    int maskedCorners() const { return maskedCorners_; }
    void setMaskedCorners(int corners);
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks);

    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color);
    // A border counts only with a positive width and a valid, not fully transparent colour;
    // paintBorder draws nothing otherwise.
    bool hasVisibleBorder() const {
        return borderWidth_ > 0 && borderColor_.isValid() && borderColor_.alpha() > 0;
    }

    QColor shadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor& color);
    double shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(double opacity);
    double shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(double radius);
    QPointF shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(QPointF offset);
    std::optional<QPainterPath> shadowPath() const { return shadowPath_; }
    void setShadowPath(std::optional<QPainterPath> path);
    // The colour's validity is not checked here, only its alpha.
    bool hasVisibleShadow() const { return shadowOpacity_ > 0 && shadowColor_.alpha() > 0; }

    double opacity() const { return opacity_; }
    void setOpacity(double opacity);
    Compositing compositing() const { return compositing_; }
    void setCompositing(Compositing compositing);

    // The outline of a view of this size: its rect with the masked corners rounded.
    QPainterPath shape(const QSizeF& size) const;

private:
    void changed() const override;

    // The callback given at construction, kept for the changed() hook that overrides
    // SublayerHost's.
    std::function<void()> onChange_;
    double cornerRadius_ = 0;
    int maskedCorners_ = AllCorners;
    bool masksToBounds_ = false;
    double borderWidth_ = 0;
    QColor borderColor_ = Qt::black;
    QColor shadowColor_ = Qt::black;
    double shadowOpacity_ = 0;
    double shadowRadius_ = 3;
    // Qt's y axis grows downward, so the default of -3 lifts the shadow three units above the
    // frame.
    QPointF shadowOffset_{0, -3};
    // When empty, paintShadow falls back to shape() at the frame's size.
    std::optional<QPainterPath> shadowPath_;
    double opacity_ = 1;
    Compositing compositing_ = Compositing::Normal;
};

}  // namespace varnoli::ui
