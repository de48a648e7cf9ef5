/*
 * Paints a Layer's background, sublayers, border and shadow with a QPainter, in whatever order the
 * caller calls them. Rounded background fills and blurred shadows are drawn once into images kept
 * in QPixmapCache. Each image's key holds every value it depends on, and drawPrepared copies the
 * image back. Sublayers are painted recursively from their presentation values at a given time,
 * each inside save/restore under its parent's opacity and transform. The border is stroked at
 * double width, clipped to the shape, so only the inner half shows.
 */
#include "ui/LayerPainter.h"

#include <QHashFunctions>
#include <QLocale>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace varnoli::ui::LayerPainter {

namespace {

// A name for a cached picture made of everything it is drawn from.
QString pictureKey(QString key, std::initializer_list<double> values) {
    // Each value follows a comma in shortest round-trip form, so pictureKey("varnoli-fill", {40,
    // 20.5}) gives "varnoli-fill,40,20.5" and values differing in any digit give different keys.
    for (double value : values) {
        key += u',';
        key += QString::number(value, 'g', QLocale::FloatingPointShortest);
    }
    return key;
}

// The picture under `key` in Qt's shared, bounded pixmap cache, made again
// by `make` when it is not (or no longer) there.
template <class Make>
QPixmap cachedPicture(const QString& key, Make&& make) {
    QPixmap picture;
    // On a miss the picture is made and offered to the cache; it is returned even if the cache
    // does not keep it, and a later call may find it evicted and make it again.
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap::fromImage(make());
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

// Where a picture drawn beforehand lands on the same pixels, blended the
// same way, as drawing it straight onto the device would.
bool copiesPixelForPixel(const QPainter& painter) {
    const QTransform transform = painter.deviceTransform();
    // Only a whole-pixel move passes: a scale, a turn or an offset such as dx 10.5 would resample
    // the picture, and other opacity or composition modes would blend it differently. The
    // antialiasing hint is required because the cached fill is antialiased, and a direct fill
    // without the hint would not match it.
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::trunc(transform.dx()) &&
           transform.dy() == std::trunc(transform.dy()) && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter.testRenderHint(QPainter::Antialiasing);
}

}  // namespace

void paintBackground(QPainter& painter, const Layer& layer, const QSizeF& size, const QColor& background) {
    if (background.alpha() == 0) {
        return;
    }
    // Only rounded, non-empty shapes are cached; any other shape, or a painter that would not copy
    // pixel for pixel, gets a direct fill.
    const bool rounded = layer.cornerRadius() > 0 && layer.maskedCorners() != 0 && !size.isEmpty();
    if (!rounded || !copiesPixelForPixel(painter)) {
        painter.fillPath(layer.shape(size), background);
        return;
    }
    // Filling a rounded outline costs more than copying it filled once: rows
    // of one list share theirs.
    const QString key = pictureKey(QStringLiteral("varnoli-fill"),
                                   {size.width(), size.height(), layer.cornerRadius(),
                                    double(layer.maskedCorners()), double(background.rgba())});
    // The image is rounded up to whole pixels, so a 40.5-wide view gets a 41-pixel image, drawn
    // from the painter's origin.
    drawPrepared(painter, QPoint(0, 0), cachedPicture(key, [&] {
                     QImage filled(int(std::ceil(size.width())), int(std::ceil(size.height())),
                                   QImage::Format_ARGB32_Premultiplied);
                     filled.fill(Qt::transparent);
                     QPainter fill(&filled);
                     fill.setRenderHint(QPainter::Antialiasing);
                     fill.fillPath(layer.shape(size), background);
                     return filled;
                 }));
}

namespace {

void paintSublayer(QPainter& painter, const Sublayer& sublayer, double time) {
    // Opacity at or below zero skips the sublayer and its whole subtree.
    const LayerValues shown = sublayer.presentationValues(time);
    if (shown.opacity <= 0) {
        return;
    }
    painter.save();
    // Opacities multiply down the tree: 0.5 inherited and 0.4 here give 0.2.
    painter.setOpacity(painter.opacity() * shown.opacity);
    // placement is applied before the current transform, so the sublayer draws in its own
    // coordinates.
    painter.setTransform(sublayer.placement(shown) * painter.transform());
    sublayer.drawContents(painter, shown);
    if (!sublayer.sublayers().isEmpty()) {
        // The sublayer transform turns the sublayers about this layer's centre.
        const QSizeF size = sublayer.frame().size();
        // For a 100×60 frame, the point (50,30) is moved to the origin, sublayerTransform is
        // applied there, and the point is moved back, so the children turn about the centre.
        painter.setTransform(
            QTransform::fromTranslate(-size.width() / 2, -size.height() / 2) * sublayer.sublayerTransform() *
            QTransform::fromTranslate(size.width() / 2, size.height() / 2) * painter.transform());
        for (const auto& child : sublayer.sublayers()) {
            paintSublayer(painter, *child, time);
        }
    }
    // Restoring here gives each sibling its parent's opacity and transform again.
    painter.restore();
}

}  // namespace

void paintSublayers(QPainter& painter, const Layer& layer, const QSizeF& size, double time) {
    if (layer.sublayers().isEmpty()) {
        return;
    }
    painter.save();
    // The clip intersects any clip the caller set and covers sublayers only; restore lifts it.
    if (layer.masksToBounds()) {
        painter.setClipPath(layer.shape(size), Qt::IntersectClip);
    }
    for (const auto& sublayer : layer.sublayers()) {
        paintSublayer(painter, *sublayer, time);
    }
    painter.restore();
}

void paintBorder(QPainter& painter, const Layer& layer, const QSizeF& size) {
    if (!layer.hasVisibleBorder()) {
        return;
    }
    const double width = layer.borderWidth();
    painter.save();
    painter.setClipPath(layer.shape(size), Qt::IntersectClip);
    // A pen is centred on the path and the outer half is clipped away, so a border width of 1 uses
    // a 2-wide pen and leaves a band 1 wide inside the shape.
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
    // The line is copied first because writing blurred pixels in place would overwrite inputs the
    // sliding window still needs.
    std::vector<quint32> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        // The image is read as 32-bit pixels, which matches the ARGB32 premultiplied format
        // blurredShadow creates.
        const auto pixel = [&](int i) -> quint32& {
            return reinterpret_cast<quint32*>(image.scanLine(horizontal ? l : i))[horizontal ? i : l];
        };
        for (int i = 0; i < length; ++i) {
            line[size_t(i)] = pixel(i);
        }
        // Four running sums, one per 8-bit channel, hold the total of the current window.
        int sum[4] = {0, 0, 0, 0};
        const auto add = [&sum](quint32 value, int sign) {
            for (int c = 0; c < 4; ++c) {
                sum[c] += sign * int((value >> (8 * c)) & 0xff);
            }
        };
        // Pixels past either end count as zero while the divisor stays the full window, so edges
        // fade. With radius 2 the window is 5, and pixel 0 becomes the sum of pixels 0..2 divided
        // by 5.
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
            // Sliding the window drops pixel i-radius and adds i+radius+1, so output i+1 covers
            // i+1-radius to i+1+radius.
            if (i - radius >= 0) {
                add(line[size_t(i - radius)], -1);
            }
            if (i + radius + 1 < length) {
                add(line[size_t(i + radius + 1)], 1);
            }
        }
    }
}

// Tells outlines apart by every point, so shadows of two outlines with the
// same bounds never share a picture.
size_t outlineHash(const QPainterPath& outline) {
    // The hash starts from the fill rule, then folds in each element's type and coordinates in
    // order.
    size_t seed = qHash(int(outline.fillRule()));
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        seed = qHashMulti(seed, int(element.type), element.x, element.y);
    }
    return seed;
}

QImage blurredShadow(const QPainterPath& outline, const QColor& color, double radius) {
    // The margin leaves room for the blur to spread past the outline: a radius of 3 gives 4 pixels
    // on each side.
    const int margin = int(std::ceil(radius)) + 1;
    const QRectF bounds = outline.boundingRect();
    QImage image(int(std::ceil(bounds.width())) + 2 * margin, int(std::ceil(bounds.height())) + 2 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The outline is moved so that its bounds' top left lands at (margin, margin).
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
    // Alphas multiply: a colour alpha of 1, shadow opacity 0.3 and layer opacity 0.5 give 0.15,
    // clamped to 0 to 1.
    color.setAlphaF(std::clamp(color.alphaF() * layer.shadowOpacity() * layer.opacity(), 0.0, 1.0));
    const QPointF origin = frame.topLeft() + layer.shadowOffset();
    const double radius = layer.shadowRadius();
    // Under a radius of 1 the shadow is a sharp, uncached fill.
    if (radius < 1) {
        painter.fillPath(outline.translated(origin), color);
        return;
    }

    // Rows of one list share their shadow, so the blur is done once per shape.
    const QRectF bounds = outline.boundingRect();
    // The origin is not in the key, so the same outline at different places shares one picture.
    const QString key = pictureKey(
        QStringLiteral("varnoli-shadow:%1").arg(outlineHash(outline)),
        {bounds.left(), bounds.top(), bounds.width(), bounds.height(), radius, double(color.rgba())});
    const QPixmap shadow = cachedPicture(key, [&] { return blurredShadow(outline, color, radius); });
    // A blur hides whether it sits a fraction of a pixel off.
    const int margin = int(std::ceil(radius)) + 1;
    // The picture's top left is the outline's bounds shifted by the origin and less the margin,
    // rounded to whole pixels by qRound.
    const QPointF at = origin + bounds.topLeft() - QPointF(margin, margin);
    drawPrepared(painter, QPoint(qRound(at.x()), qRound(at.y())), shadow);
}

// Smoothing is turned off only for transforms that just move, and it is turned back on afterwards.
// Under a scale or a turn it stays as the caller set it.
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
