/*
 * Draws a button's image and title side by side, centred in its bounds, picking each from
 * per-state tables by the control's current state. sizeThatFits and draw both size the content
 * through contentSize, so the measured size and the drawn layout agree. Two single-entry caches
 * keep repeated drawing cheap. The shaped, measured title is reused while its text, font,
 * direction and measurer match, and the tinted image is reused while its source and tint match.
 * Hit testing widens small bounds to minimumHitArea.
 */
#include "ui/Button.h"

#include "ui/ImageAssets.h"
#include "ui/MinimumHitArea.h"
#include "ui/TextMeasurer.h"

#include <QPainter>

namespace varnoli::ui {

namespace {
constexpr double kImageTitleSpacing = 4;
}

Button::Button(QWidget* parent) : Control(parent) {
    MinimumHitArea::shared();
}

void Button::setTitle(const QString& title, int state) {
    titles_.set(state, title);
    update();
}

void Button::setTitleColor(const QColor& color, int state) {
    titleColors_.set(state, color);
    update();
}

void Button::setImage(const QImage& image, int state) {
    images_.set(state, image);
    update();
}

void Button::setImageForAllStates(const QImage& image) {
    // Clearing the table before setting the Normal entry removes any images that were set for
    // other states.
    images_ = {};
    setImage(image);
}

void Button::setTitleAlpha(double alpha) {
    titleAlpha_ = std::clamp(alpha, 0.0, 1.0);
    update();
}

void Button::setImageAlpha(double alpha) {
    imageAlpha_ = std::clamp(alpha, 0.0, 1.0);
    update();
}

void Button::setTitleFont(const Font& font) {
    titleFont_ = font;
    update();
}

void Button::setTintColor(const QColor& color) {
    tintColor_ = color;
    update();
}

QSizeF Button::sizeThatFits(const QSizeF&) const {
    const QString title = currentTitle();
    return contentSize(currentImage(), title,
                       title.isEmpty() ? QSizeF() : TextMeasurer::current().measure(title, titleFont_, 0, 1));
}

QSizeF Button::contentSize(const QImage& image, const QString& title, const QSizeF& titleSize) {
    const QSizeF picture = image.isNull() ? QSizeF() : QSizeF(image.size());
    // The spacing is added only when both an image and a title are shown, so a lone part is
    // centred exactly.
    const double spacing = !image.isNull() && !title.isEmpty() ? kImageTitleSpacing : 0;
    return {picture.width() + spacing + titleSize.width(), std::max(picture.height(), titleSize.height())};
}

const Button::ShownTitle& Button::shownTitle(QPainter& painter, const QString& title) {
    painter.setFont(titleFont_.toQFont());
    const TextMeasurer* measurer = &TextMeasurer::current();
    // The measurer is part of the key, so swapping the current TextMeasurer remeasures even an
    // unchanged title.
    if (shownTitle_ && shownTitle_->text == title && shownTitle_->font == painter.font() &&
        shownTitle_->direction == painter.layoutDirection() && shownTitle_->measurer == measurer) {
        return *shownTitle_;
    }
    return shownTitle_.emplace(
        ShownTitle{.text = title,
                   .font = painter.font(),
                   .direction = painter.layoutDirection(),
                   .measurer = measurer,
                   .size = measurer->measure(title, titleFont_, 0, 1),
                   .line = ShapedLine(title, painter.font(), painter.layoutDirection())});
}

const QImage& Button::tinted(const QImage& image) {
    // The cache is keyed on the image's cache key and the tint's RGBA, so a new image or tint
    // colour re-tints once and later frames reuse the result.
    if (!tinted_ || tinted_->source != image.cacheKey() || tinted_->tint != tintColor_.rgba()) {
        tinted_ = TintedImage{
            .source = image.cacheKey(), .tint = tintColor_.rgba(), .image = ui::tinted(image, tintColor_)};
    }
    return tinted_->image;
}

bool Button::pointInside(const QPointF& point) const {
    const QRectF own = bounds();
    // For example, 30 by 20 bounds against 50 by 50 grow by 10 on each side across and 15 on each
    // side down, giving (-10,-15) to (40,35).
    const double dx = std::max(minimumHitArea.width() - own.width(), 0.0) / 2;
    const double dy = std::max(minimumHitArea.height() - own.height(), 0.0) / 2;
    return own.adjusted(-dx, -dy, dx, dy).contains(point);
}

void Button::draw(QPainter& painter) {
    const QImage image = currentImage();
    const QString title = currentTitle();
    const ShownTitle* shown = title.isEmpty() ? nullptr : &shownTitle(painter, title);
    const QSizeF content = contentSize(image, title, shown != nullptr ? shown->size : QSizeF());
    const double opacity = painter.opacity();
    double x = (bounds().width() - content.width()) / 2;
    if (!image.isNull()) {
        QSizeF size = image.size();
        // A picture larger than the button shrinks to fit, keeping its shape.
        if (size.width() > bounds().width() || size.height() > bounds().height()) {
            size = size.scaled(bounds().size(), Qt::KeepAspectRatio);
            // This recentres using the shrunken picture; content width minus image width is the
            // spacing plus the title width.
            x = (bounds().width() - size.width() - (title.isEmpty() ? 0 : content.width() - image.width())) /
                2;
        }
        const QRectF target(x, (bounds().height() - size.height()) / 2, size.width(), size.height());
        painter.setOpacity(opacity * imageAlpha_);
        painter.drawImage(target, tintColor_.isValid() ? tinted(image) : image);
        x += size.width() + (title.isEmpty() ? 0 : kImageTitleSpacing);
    }
    if (shown != nullptr) {
        painter.setOpacity(opacity * titleAlpha_);
        QColor color = titleColor(state());
        // When the button is disabled and the Disabled lookup lands on the same entry as the
        // Normal one, the title colour is faded to 40% of its alpha.
        if (!isEnabled() && titleColors_.find(Disabled) == titleColors_.find(Normal)) {
            color.setAlphaF(color.alphaF() * 0.4f);
        }
        painter.setPen(color);
        shown->line.draw(painter, QRectF(x, 0, bounds().width() - x, bounds().height()), Qt::AlignLeft);
    }
}

}  // namespace varnoli::ui
