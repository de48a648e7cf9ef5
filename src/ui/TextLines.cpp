/*
 * Splits text into display lines. A one-line limit flattens newlines into spaces and elides;
 * otherwise each paragraph is wrapped with QTextLayout until the line limit is reached. The last
 * line then gets an ellipsis when text is left over, or is elided when it is still too wide.
 */
#include "ui/TextLines.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace varnoli::ui {

QStringList breakIntoLines(const QString& text, const QFont& font, double maxWidth, int maxLines) {
    QStringList lines;
    const QFontMetricsF metrics(font);
    // With no width the one line is returned whole, with its newlines already turned to spaces.
    if (maxLines == 1) {
        // One line is cut at the character where the width runs out.
        QString line = text;
        line.replace(u'\n', u' ');
        return {maxWidth > 0 ? metrics.elidedText(line, Qt::ElideRight, maxWidth) : line};
    }
    const QStringList paragraphs = text.split(u'\n');
    bool truncated = false;
    for (const QString& paragraph : paragraphs) {
        if (maxLines > 0 && lines.size() >= maxLines) {
            truncated = true;
            break;
        }
        if (maxWidth <= 0) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        // Each line is given the full width and trimmed of the spaces it broke at; the limit is
        // checked before each line, so a further line past the limit marks the text as truncated.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            if (maxLines > 0 && lines.size() >= maxLines) {
                truncated = true;
                break;
            }
            line.setLineWidth(maxWidth);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (paragraph.isEmpty()) {
            lines << QString();
        }
    }
    if (!lines.isEmpty() && maxWidth > 0) {
        QString& last = lines.last();
        const double width = maxWidth;
        if (truncated) {
            // Text is left over even though the last line fits: end it with a mark.
            const QChar mark(0x2026);
            // Chops characters until the line plus the mark fits; e.g. with a width of 50 and a
            // mark 8 wide, the text is cut to at most 42 wide.
            while (!last.isEmpty() && metrics.horizontalAdvance(last + mark) > width) {
                last.chop(1);
            }
            last += mark;
        } else if (metrics.horizontalAdvance(last) > width) {
            last = metrics.elidedText(last, Qt::ElideRight, width);
        }
    }
    return lines;
}

}  // namespace varnoli::ui
