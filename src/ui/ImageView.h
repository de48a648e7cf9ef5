#pragma once

#include "ui/View.h"

#include <QImage>
#include <QPixmap>

namespace varnoli::ui {

enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center };

// Shows an image scaled by a content mode, optionally tinted (the image's
// shape painted in the tint colour).
class ImageView : public View {
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    QImage image() const { return image_; }
    void setImage(const QImage& image);
    // The library's image asset of that name (nothing when there is none).
    void setImageNamed(const QString& assetName);

    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode);
    // An invalid colour (the default) draws the image as it is.
    QColor tintColor() const { return tintColor_; }
    void setTintColor(const QColor& color);

    QSizeF sizeThatFits(const QSizeF& size) const override;

protected:
    void draw(QPainter& painter) override;
    // The prepared picture carries the layer's mask.
    bool drawingNeedsMask() const override { return false; }

private:
    // What a prepared picture was made for, besides the image, mode and tint.
    struct Preparation {
        QSizeF size;
        // The widget's size in whole pixels, which depends on where the frame
        // sits as well as on its size.
        QSize pixels;
        qreal pixelRatio = 0;
        bool masked = false;
        double cornerRadius = 0;
        int maskedCorners = 0;
        friend bool operator==(const Preparation&, const Preparation&) = default;
    };

    QRectF imageRect() const;
    Preparation preparationFor(const QPainter& painter) const;
    QPixmap prepared(const Preparation& preparation) const;

    QImage image_;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    QColor tintColor_;
    // The view as last drawn: the image scaled, tinted and masked to the
    // layer's shape, in device pixels, so rows scroll without scaling or
    // clipping it again. Dropped when the image, mode or tint changes.
    QPixmap rendered_;
    Preparation renderedFor_;
};

}  // namespace varnoli::ui
