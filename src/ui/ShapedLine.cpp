#include "ui/ShapedLine.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace varnoli::ui {

namespace {

// A width no line reaches, so the text is laid out on one line, unwrapped.
constexpr double kUnboundedWidth = 0x01000000;

// Where drawText takes a text for several texts of decreasing length.
constexpr QChar kLengthVariantSeparator(0x9c);

// drawText shows carriage returns and tabs (without tab expansion) as spaces.
QString asDrawn(QString text) {
    for (QChar& character : text) {
        if (character == u'\r' || character == u'\t') {
            character = u' ';
        }
    }
    return text;
}

// How far from the rect's left edge a line of `length` starts.
double leftOffset(Qt::Alignment alignment, double available, double length) {
    if ((alignment & Qt::AlignRight) != 0) {
        return available - length;
    }
    if ((alignment & Qt::AlignHCenter) != 0) {
        return (available - length) / 2;
    }
    return 0;
}

}  // namespace

ShapedLine::ShapedLine(const QString& text, const QFont& font, Qt::LayoutDirection direction)
    : text_(text), font_(font) {
    if (text.contains(kLengthVariantSeparator)) {
        return;
    }
    layout_ = std::make_unique<QTextLayout>(asDrawn(text), font);
    QTextOption option;
    option.setTextDirection(direction);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    if (QTextLine line = layout_->createLine(); line.isValid()) {
        line.setLineWidth(kUnboundedWidth);
        line.setPosition(QPointF(0, 0));
    }
    layout_->endLayout();
}

ShapedLine::ShapedLine(ShapedLine&&) noexcept = default;
ShapedLine& ShapedLine::operator=(ShapedLine&&) noexcept = default;
ShapedLine::~ShapedLine() = default;

void ShapedLine::draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment) const {
    if (layout_ == nullptr) {
        painter.save();
        painter.setFont(font_);
        painter.drawText(rect, int(alignment | Qt::AlignVCenter), text_);
        painter.restore();
        return;
    }
    if (layout_->lineCount() == 0) {
        return;
    }
    // The same placement as drawText's: the line's own height centred, its
    // advance aligned, and a clip only when the text leaves the rect.
    const QTextLine line = layout_->lineAt(0);
    alignment = QStyle::visualAlignment(painter.layoutDirection(), alignment);
    const double height = line.ascent() + line.descent();
    const double top = rect.y() + (rect.height() - height) / 2;
    const QRectF taken(rect.x() + leftOffset(alignment, rect.width(), line.naturalTextWidth()), top,
                       line.naturalTextWidth(), height);
    const bool overflows = !rect.contains(taken);
    if (overflows) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    layout_->draw(&painter,
                  QPointF(rect.x() + leftOffset(alignment, rect.width(), line.horizontalAdvance()), top));
    if (overflows) {
        painter.restore();
    }
}

}  // namespace varnoli::ui
