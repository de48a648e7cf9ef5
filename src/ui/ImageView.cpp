/*
 * Shows an image by preparing a device-pixel pixmap of the whole view, holding the image scaled by
 * the content mode, tinted and clipped to the layer's shape, and drawing that pixmap on each
 * paint. The image, mode and tint setters drop the pixmap; draw builds a Preparation from the
 * painter and the layer and rebuilds the pixmap only when it is null or differs from the one it
 * was made for.
 */
#include "ui/ImageView.h"

#include "ui/ImageAssets.h"
#include "ui/LayerPainter.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace varnoli::ui {

ImageView::ImageView(QWidget* parent) : View(parent) {
    setUserInteractionEnabled(false);
}

void ImageView::setImage(const QImage& image) {
    image_ = image;
    rendered_ = {};
    update();
}

void ImageView::setImageNamed(const QString& assetName) {
    setImage(imageNamed(assetName));
}

void ImageView::setContentMode(ContentMode mode) {
    contentMode_ = mode;
    rendered_ = {};
    update();
}

void ImageView::setTintColor(const QColor& color) {
    tintColor_ = color;
    rendered_ = {};
    update();
}

QSizeF ImageView::sizeThatFits(const QSizeF&) const {
    // With no image the view keeps its current frame size.
    return image_.isNull() ? frame().size() : QSizeF(image_.size());
}

// Example with a 200x100 image in a 100x100 view: AspectFit gives 100x50 at y 25, AspectFill gives
// 200x100 at x -50, and Center keeps 200x100 centred the same way.
QRectF ImageView::imageRect() const {
    const QRectF area = bounds();
    const QSizeF natural = image_.size();
    if (natural.isEmpty() || area.isEmpty()) {
        return {};
    }
    QSizeF size = area.size();
    switch (contentMode_) {
        case ContentMode::ScaleToFill:
            return area;
        case ContentMode::ScaleAspectFit:
            size = natural.scaled(area.size(), Qt::KeepAspectRatio);
            break;
        case ContentMode::ScaleAspectFill:
            size = natural.scaled(area.size(), Qt::KeepAspectRatioByExpanding);
            break;
        case ContentMode::Center:
            size = natural;
            break;
    }
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

ImageView::Preparation ImageView::preparationFor(const QPainter& painter) const {
    // The device drawn on, which for a view rendered elsewhere is not the view.
    const QPaintDevice* target = painter.paintEngine()->paintDevice();
    return {.size = bounds().size(),
            .pixels = size(),
            .pixelRatio = target->devicePixelRatioF(),
            .masked = layer().masksToBounds(),
            .cornerRadius = layer().cornerRadius(),
            .maskedCorners = layer().maskedCorners()};
}

QPixmap ImageView::prepared(const Preparation& preparation) const {
    const QRectF target = imageRect();
    // At least one pixel each way, so the scale never asks for an empty size.
    const QSize pixels = target.size().toSize().expandedTo(QSize(1, 1));
    const QImage scaled = image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage shown = tintColor_.isValid() ? tinted(scaled, tintColor_) : scaled;
    // Drawn as a view's painter would draw it straight onto the screen.
    QPixmap view(preparation.pixels * preparation.pixelRatio);
    view.setDevicePixelRatio(preparation.pixelRatio);
    view.fill(Qt::transparent);
    QPainter painter(&view);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (preparation.masked) {
        // The mask is applied here because drawingNeedsMask returns false for this view; the
        // prepared picture carries it.
        painter.setClipPath(layer().shape(preparation.size), Qt::IntersectClip);
    }
    painter.drawImage(target, shown, QRectF(shown.rect()));
    return view;
}

void ImageView::draw(QPainter& painter) {
    if (image_.isNull() || imageRect().isEmpty()) {
        return;
    }
    const Preparation preparation = preparationFor(painter);
    // rendered_ is null after any setter, and renderedFor_ catches changes in size, pixel ratio or
    // layer mask.
    if (rendered_.isNull() || renderedFor_ != preparation) {
        rendered_ = prepared(preparation);
        renderedFor_ = preparation;
    }
    LayerPainter::drawPrepared(painter, QPoint(0, 0), rendered_);
}

}  // namespace varnoli::ui
