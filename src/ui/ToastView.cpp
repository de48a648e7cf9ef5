/*
 * Draws a rounded, translucent black bubble that ignores input and holds a centred, white,
 * wrapping label inset by kPadding on every side. sizeThatFits and layoutSubviews use the same
 * padding, so the measured size matches the label's frame.
 */
#include "ui/ToastView.h"

#include "ui/Label.h"

namespace varnoli::ui {

namespace {
constexpr double kPadding = 10;
}

ToastView::ToastView(const QString& text, QWidget* parent) : View(parent), label_(new Label) {
    setBackgroundColor(QColor(0, 0, 0, 204));
    layer().setCornerRadius(10);
    setUserInteractionEnabled(false);
    label_->setText(text);
    label_->setTextColor(Qt::white);
    label_->setFont(Font::system(16));
    label_->setNumberOfLines(0);
    label_->setTextAlignment(TextAlignment::Center);
    addSubview(label_);
}

QString ToastView::text() const {
    return label_->text();
}

QSizeF ToastView::sizeThatFits(const QSizeF& size) const {
    // The label is measured in the width left after padding both sides; e.g. 300 offered and a
    // label needing 200 by 40 gives 220 by 60.
    const QSizeF text = label_->sizeThatFits(QSizeF(size.width() - 2 * kPadding, size.height()));
    return {text.width() + 2 * kPadding, text.height() + 2 * kPadding};
}

void ToastView::layoutSubviews() {
    label_->setFrame(bounds().adjusted(kPadding, kPadding, -kPadding, -kPadding));
}

}  // namespace varnoli::ui
