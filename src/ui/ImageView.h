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

private:
    QRectF imageRect() const;

    QImage image_;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    QColor tintColor_;
    // The image as last drawn, scaled and tinted, so rows scroll without rescaling.
    QPixmap rendered_;
    QSize renderedSize_;
};

}  // namespace varnoli::ui
