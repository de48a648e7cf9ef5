/*
 * Shows plain or HTML text. Setters that change the measured size call changed(), which drops the
 * cached lines, asks the superview to lay out and repaints; colour and alignment only repaint.
 * Plain text is broken into lines, shaped once and kept in shown_ with the font, width, direction
 * and measurer it was made for, so later paints reuse it; HTML goes through a fresh QTextDocument
 * on every paint. Font shrinking applies only to one-line plain text.
 */
#include "ui/Label.h"

#include "ui/TextLines.h"
#include "ui/TextMeasurer.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>

namespace varnoli::ui {

namespace {

Qt::Alignment horizontal(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Center:
            return Qt::AlignHCenter;
        case TextAlignment::Right:
            return Qt::AlignRight;
        // Natural and Left both map to Qt::AlignLeft.
        case TextAlignment::Natural:
        case TextAlignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

QString plainTextOf(const QString& html) {
    // Parsing through QTextDocument drops the tags and turns entities into their characters.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

}  // namespace

Label::Label(QWidget* parent) : View(parent) {
    setUserInteractionEnabled(false);
}

QString Label::text() const {
    return html_ ? plainTextOf(text_) : text_;
}

void Label::setText(const QString& text) {
    text_ = text;
    html_ = false;
    changed();
}

void Label::setHtml(const QString& html) {
    text_ = html;
    html_ = true;
    changed();
}

void Label::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void Label::setFont(const Font& font) {
    font_ = font;
    changed();
}

void Label::setNumberOfLines(int lines) {
    // Negative counts become 0, which means any number of lines.
    numberOfLines_ = std::max(0, lines);
    changed();
}

void Label::setTextAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    update();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts) {
    adjustsToFit_ = adjusts;
    // No layout request: sizeThatFits measures with the unshrunk font, so shrinking changes only
    // what is drawn.
    shown_.reset();
    update();
}

void Label::setMinimumScaleFactor(double factor) {
    minimumScale_ = std::clamp(factor, 0.0, 1.0);
    shown_.reset();
    update();
}

void Label::changed() {
    shown_.reset();
    if (superview() != nullptr) {
        superview()->setNeedsLayout();
    }
    update();
}

Font Label::displayedFont() const {
    // Shrinking applies only to a one-line plain label that has text and a positive width.
    if (!adjustsToFit_ || html_ || numberOfLines_ != 1 || text_.isEmpty() || bounds().width() <= 0) {
        return font_;
    }
    const double natural = TextMeasurer::current().measure(text_, font_, 0, 1).width();
    if (natural <= bounds().width()) {
        return font_;
    }
    // Example: text 200 wide in 150 gives a factor of 0.75, so a 17-point font draws at 12.75;
    // with a minimum scale of 0.8 it stays at 0.8 and the text overflows.
    return font_.scaled(std::max(minimumScale_, bounds().width() / natural));
}

double Label::displayedFontSize() const {
    return displayedFont().size;
}

QSizeF Label::sizeThatFits(const QSizeF& size) const {
    // A one-line label is measured with width 0 and then capped at the width offered.
    const double width = numberOfLines_ == 1 ? 0 : size.width();
    if (html_) {
        return TextMeasurer::current().measureHtml(text_, font_, width);
    }
    const QSizeF fit = TextMeasurer::current().measure(text_, font_, width, numberOfLines_);
    // Plain text is capped at the offered width; the HTML measure above is returned as it is.
    return {std::min(fit.width(), size.width()), fit.height()};
}

void Label::draw(QPainter& painter) {
    if (text_.isEmpty()) {
        return;
    }
    const QRectF area = bounds();
    if (html_) {
        const QFont font = displayedFont().toQFont();
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(font);
        document.setDefaultStyleSheet(
            QStringLiteral("body { color: %1; }").arg(textColor_.name(QColor::HexArgb)));
        document.setHtml(text_);
        document.setTextWidth(area.width());
        painter.save();
        // HTML is centred vertically but never starts above the top.
        painter.translate(0, std::max(0.0, (area.height() - document.size().height()) / 2));
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, textColor_);
        context.clip = QRectF(QPointF(0, 0), area.size());
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        return;
    }
    const ShownLines& shown = shownLines(painter, area.width());
    // Like a phone label, the block of lines sits in the vertical middle.
    double y = (area.height() - shown.lineHeight * double(shown.lines.size())) / 2;
    painter.setPen(textColor_);
    for (const ShapedLine& line : shown.lines) {
        line.draw(painter, QRectF(0, y, area.width(), shown.lineHeight), horizontal(alignment_));
        y += shown.lineHeight;
    }
}

const Label::ShownLines& Label::shownLines(QPainter& painter, double width) {
    const TextMeasurer* measurer = &TextMeasurer::current();
    if (shown_) {
        // The painter's resolved font is compared, not just our Font, since the same Font can
        // resolve differently on another device; this also leaves the painter's font set when the
        // cache is reused.
        painter.setFont(shown_->font.toQFont());
        if (shown_->width == width && shown_->resolvedFont == painter.font() &&
            shown_->direction == painter.layoutDirection() && shown_->measurer == measurer) {
            return *shown_;
        }
    }
    const Font font = displayedFont();
    const QFont qfont = font.toQFont();
    painter.setFont(qfont);
    ShownLines shown{.font = font,
                     .resolvedFont = painter.font(),
                     .width = width,
                     .direction = painter.layoutDirection(),
                     .measurer = measurer,
                     .lineHeight = QFontMetricsF(qfont).height(),
                     .lines = {}};
    // The lines are broken with the same QFont they are shaped and drawn with, so breaks match the
    // drawn widths.
    for (const QString& line : breakIntoLines(text_, qfont, width, numberOfLines_)) {
        shown.lines.emplace_back(line, shown.resolvedFont, shown.direction);
    }
    return shown_.emplace(std::move(shown));
}

}  // namespace varnoli::ui
