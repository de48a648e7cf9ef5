#pragma once

#include "ui/Sublayer.h"

#include <QColor>
#include <QPainterPath>

namespace varnoli::ui {

// A path in the layer's own coordinates, filled and stroked. An invalid or
// transparent colour draws nothing; strokeStart and strokeEnd stroke only that
// stretch of the path, as fractions of its length.
class ShapeLayer : public Sublayer {
public:
    QPainterPath path() const { return path_; }
    void setPath(const QPainterPath& path);
    // Black unless set.
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor& color);
    // None unless set.
    QColor strokeColor() const { return strokeColor_; }
    void setStrokeColor(const QColor& color);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    Qt::PenCapStyle lineCap() const { return lineCap_; }
    void setLineCap(Qt::PenCapStyle cap);
    Qt::PenJoinStyle lineJoin() const { return lineJoin_; }
    void setLineJoin(Qt::PenJoinStyle join);
    double strokeStart() const { return strokeStart_; }
    void setStrokeStart(double fraction);
    double strokeEnd() const { return strokeEnd_; }
    void setStrokeEnd(double fraction);

    LayerValues modelValues() const override;
    void drawContents(QPainter& painter, const LayerValues& shown) const override;

private:
    QPainterPath path_;
    QColor fillColor_ = Qt::black;
    QColor strokeColor_;
    double lineWidth_ = 1;
    Qt::PenCapStyle lineCap_ = Qt::FlatCap;
    Qt::PenJoinStyle lineJoin_ = Qt::MiterJoin;
    double strokeStart_ = 0;
    double strokeEnd_ = 1;
};

}  // namespace varnoli::ui
