/*
 * Measures plain text with the same line breaking labels use, taking the widest line and the
 * font's line height times the line count, and measures HTML with a margin-free QTextDocument;
 * both round up to whole units.
 */
#include "ui/TextMeasurer.h"

#include "ui/TextLines.h"

#include <QFontMetricsF>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace varnoli::ui {

QSizeF TextMeasurer::measure(const QString& text, const Font& font, double maxWidth, int maxLines) const {
    // Empty text measures zero in both directions rather than one line high.
    if (text.isEmpty()) {
        return {0, 0};
    }
    const QFont qfont = font.toQFont();
    const QFontMetricsF metrics(qfont);
    const QStringList lines = breakIntoLines(text, qfont, maxWidth, maxLines);
    double width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    if (maxWidth > 0) {
        width = std::min(width, maxWidth);
    }
    // Height counts whole lines; e.g. three lines in a font 20.4 high give ceil(61.2) = 62.
    return {std::ceil(width), std::ceil(metrics.height() * double(lines.size()))};
}

QSizeF TextMeasurer::measureHtml(const QString& html, const Font& font, double maxWidth) const {
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font.toQFont());
    document.setHtml(html);
    if (maxWidth > 0) {
        document.setTextWidth(maxWidth);
    }
    const QSizeF size = document.size();
    return {std::ceil(size.width()), std::ceil(size.height())};
}

}  // namespace varnoli::ui
