#include "ui/LayerPainter.h"

#include <QPixmapCache>

#include <cmath>
#include <vector>

#include <algorithm>

namespace varnoli::ui::LayerPainter {

void paintBackground(QPainter& painter, const Layer& layer, const QSizeF& size, const QColor& background) {
    if (background.alpha() == 0) {
        return;
    }
    painter.fillPath(layer.shape(size), background);
}

namespace {

void paintSublayer(QPainter& painter, const Sublayer& sublayer, double time) {
    const LayerValues shown = sublayer.presentationValues(time);
    if (shown.opacity <= 0) {
        return;
    }
    painter.save();
    painter.setOpacity(painter.opacity() * shown.opacity);
    painter.setTransform(sublayer.placement(shown) * painter.transform());
    sublayer.drawContents(painter, shown);
    if (!sublayer.sublayers().isEmpty()) {
        // The sublayer transform turns the sublayers about this layer's centre.
        const QSizeF size = sublayer.frame().size();
        painter.setTransform(
            QTransform::fromTranslate(-size.width() / 2, -size.height() / 2) * sublayer.sublayerTransform() *
            QTransform::fromTranslate(size.width() / 2, size.height() / 2) * painter.transform());
        for (const auto& child : sublayer.sublayers()) {
            paintSublayer(painter, *child, time);
        }
    }
    painter.restore();
}

}  // namespace

void paintSublayers(QPainter& painter, const Layer& layer, const QSizeF& size, double time) {
    if (layer.sublayers().isEmpty()) {
        return;
    }
    painter.save();
    if (layer.masksToBounds()) {
        painter.setClipPath(layer.shape(size), Qt::IntersectClip);
    }
    for (const auto& sublayer : layer.sublayers()) {
        paintSublayer(painter, *sublayer, time);
    }
    painter.restore();
}

void paintBorder(QPainter& painter, const Layer& layer, const QSizeF& size) {
    const double width = layer.borderWidth();
    if (width <= 0 || !layer.borderColor().isValid() || layer.borderColor().alpha() == 0) {
        return;
    }
    painter.save();
    painter.setClipPath(layer.shape(size), Qt::IntersectClip);
    painter.setPen(QPen(layer.borderColor(), width * 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(layer.shape(size));
    painter.restore();
}

namespace {

// One pass of a box blur over the alpha-premultiplied pixels, along rows or columns.
void boxBlur(QImage& image, int radius, bool horizontal) {
    const int width = image.width(), height = image.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    std::vector<quint32> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        const auto pixel = [&](int i) -> quint32& {
            return reinterpret_cast<quint32*>(image.scanLine(horizontal ? l : i))[horizontal ? i : l];
        };
        for (int i = 0; i < length; ++i) {
            line[size_t(i)] = pixel(i);
        }
        int sum[4] = {0, 0, 0, 0};
        const auto add = [&sum](quint32 value, int sign) {
            for (int c = 0; c < 4; ++c) {
                sum[c] += sign * int((value >> (8 * c)) & 0xff);
            }
        };
        const int window = 2 * radius + 1;
        for (int i = -radius; i <= radius; ++i) {
            if (i >= 0 && i < length) {
                add(line[size_t(i)], 1);
            }
        }
        for (int i = 0; i < length; ++i) {
            quint32 value = 0;
            for (int c = 0; c < 4; ++c) {
                value |= quint32(sum[c] / window) << (8 * c);
            }
            pixel(i) = value;
            if (i - radius >= 0) {
                add(line[size_t(i - radius)], -1);
            }
            if (i + radius + 1 < length) {
                add(line[size_t(i + radius + 1)], 1);
            }
        }
    }
}

QImage blurredShadow(const QPainterPath& outline, const QColor& color, double radius) {
    const int margin = int(std::ceil(radius)) + 1;
    const QRectF bounds = outline.boundingRect();
    QImage image(int(std::ceil(bounds.width())) + 2 * margin, int(std::ceil(bounds.height())) + 2 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(margin - bounds.left(), margin - bounds.top());
        painter.fillPath(outline, color);
    }
    // Three box passes come close to a gaussian of the shadow's radius.
    const int box = std::max(1, int(radius / 2));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(image, box, true);
        boxBlur(image, box, false);
    }
    return image;
}

}  // namespace

void paintShadow(QPainter& painter, const Layer& layer, const QRectF& frame) {
    if (!layer.hasVisibleShadow()) {
        return;
    }
    const QPainterPath outline = layer.shadowPath().value_or(layer.shape(frame.size()));
    QColor color = layer.shadowColor();
    color.setAlphaF(std::clamp(color.alphaF() * layer.shadowOpacity() * layer.opacity(), 0.0, 1.0));
    const QPointF origin = frame.topLeft() + layer.shadowOffset();
    const double radius = layer.shadowRadius();
    if (radius < 1) {
        painter.fillPath(outline.translated(origin), color);
        return;
    }

    // Rows of one list share their shadow, so the blur is done once per shape.
    const QRectF bounds = outline.boundingRect();
    const QString key = QStringLiteral("varnoli-shadow:%1,%2,%3,%4,%5,%6,%7,%8")
                            .arg(bounds.width())
                            .arg(bounds.height())
                            .arg(layer.cornerRadius())
                            .arg(layer.maskedCorners())
                            .arg(layer.shadowPath() ? outline.elementCount() : -1)
                            .arg(radius)
                            .arg(color.rgba())
                            .arg(bounds.left() + bounds.top());
    QPixmap shadow;
    if (!QPixmapCache::find(key, &shadow)) {
        shadow = QPixmap::fromImage(blurredShadow(outline, color, radius));
        QPixmapCache::insert(key, shadow);
    }
    // A blur hides whether it sits a fraction of a pixel off.
    const int margin = int(std::ceil(radius)) + 1;
    const QPointF at = origin + bounds.topLeft() - QPointF(margin, margin);
    drawPrepared(painter, QPoint(qRound(at.x()), qRound(at.y())), shadow);
}

void drawPrepared(QPainter& painter, QPoint at, const QPixmap& picture) {
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    const bool moveOnly = painter.deviceTransform().type() <= QTransform::TxTranslate;
    if (smooth && moveOnly) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    painter.drawPixmap(at, picture);
    if (smooth && moveOnly) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
}

}  // namespace varnoli::ui::LayerPainter
