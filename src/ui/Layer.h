#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>

namespace varnoli::ui {

// A linear gradient drawn over its view's content, below the subviews.
// Points are in the unit square of `frame`; the transform turns the gradient
// about the centre of its frame.
class GradientLayer {
public:
    QList<QColor> colors() const { return colors_; }
    void setColors(QList<QColor> colors);
    // Stops from 0 to 1, one per colour; empty spreads the colours evenly.
    QList<double> locations() const { return locations_; }
    void setLocations(QList<double> locations);
    QPointF startPoint() const { return start_; }
    void setStartPoint(QPointF point);
    QPointF endPoint() const { return end_; }
    void setEndPoint(QPointF point);
    QTransform transform() const { return transform_; }
    void setTransform(const QTransform& transform);
    QRectF frame() const { return frame_; }
    void setFrame(const QRectF& frame);

private:
    friend class Layer;
    void changed() const;

    QList<QColor> colors_;
    QList<double> locations_;
    QPointF start_{0.5, 0.0};
    QPointF end_{0.5, 1.0};
    QTransform transform_;
    QRectF frame_;
    std::function<void()> onChange_;
};

// What a view's layer paints besides the view's own drawing: rounded and
// masked corners, border, shadow, gradients, opacity and compositing. Screens
// set it as they would a phone's layer; tests read it back.
class Layer {
public:
    enum Corner {
        TopLeft = 0x1,
        TopRight = 0x2,
        BottomLeft = 0x4,
        BottomRight = 0x8,
        AllCorners = 0xf,
    };
    enum class Compositing { Normal, Multiply };

    explicit Layer(std::function<void()> onChange) : onChange_(std::move(onChange)) {}
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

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
    bool hasVisibleShadow() const { return shadowOpacity_ > 0 && shadowColor_.alpha() > 0; }

    double opacity() const { return opacity_; }
    void setOpacity(double opacity);
    Compositing compositing() const { return compositing_; }
    void setCompositing(Compositing compositing);

    // Gradient sublayers, lowest first.
    const QList<std::shared_ptr<GradientLayer>>& sublayers() const { return sublayers_; }
    void insertSublayer(std::shared_ptr<GradientLayer> layer, qsizetype index);
    void addSublayer(std::shared_ptr<GradientLayer> layer) {
        insertSublayer(std::move(layer), sublayers_.size());
    }
    void removeSublayer(const std::shared_ptr<GradientLayer>& layer);

    // The outline of a view of this size: its rect with the masked corners rounded.
    QPainterPath shape(const QSizeF& size) const;

private:
    void changed() const;

    std::function<void()> onChange_;
    double cornerRadius_ = 0;
    int maskedCorners_ = AllCorners;
    bool masksToBounds_ = false;
    double borderWidth_ = 0;
    QColor borderColor_ = Qt::black;
    QColor shadowColor_ = Qt::black;
    double shadowOpacity_ = 0;
    double shadowRadius_ = 3;
    QPointF shadowOffset_{0, -3};
    std::optional<QPainterPath> shadowPath_;
    double opacity_ = 1;
    Compositing compositing_ = Compositing::Normal;
    QList<std::shared_ptr<GradientLayer>> sublayers_;
};

}  // namespace varnoli::ui
