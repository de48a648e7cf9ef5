#include "ui/ImageView.h"

#include "ui/ImageAssets.h"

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
    return image_.isNull() ? frame().size() : QSizeF(image_.size());
}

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

void ImageView::draw(QPainter& painter) {
    if (image_.isNull()) {
        return;
    }
    const QRectF target = imageRect();
    if (target.isEmpty()) {
        return;
    }
    const QSize pixels = target.size().toSize().expandedTo(QSize(1, 1));
    if (rendered_.isNull() || renderedSize_ != pixels) {
        QImage scaled = image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (tintColor_.isValid()) {
            QPainter tint(&scaled);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(scaled.rect(), tintColor_);
        }
        rendered_ = QPixmap::fromImage(scaled);
        renderedSize_ = pixels;
    }
    painter.drawPixmap(target, rendered_, QRectF(rendered_.rect()));
}

}  // namespace varnoli::ui
