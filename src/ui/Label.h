#pragma once

#include "ui/Font.h"
#include "ui/ShapedLine.h"
#include "ui/View.h"

#include <optional>
#include <vector>

namespace varnoli::ui {

class TextMeasurer;

enum class TextAlignment { Natural, Left, Center, Right };

// Text in one font and colour, or rich text from HTML; a number of lines
// (0 for any), an alignment, and shrinking to fit one line. Sizes come from
// the current TextMeasurer.
class Label : public View {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    // Plain text; setting it drops any HTML. With HTML set, the text it shows.
    QString text() const;
    void setText(const QString& text);
    bool isHtml() const { return html_; }
    void setHtml(const QString& html);

    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    Font font() const { return font_; }
    void setFont(const Font& font);
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);

    // Shrinks a one-line text to the width, down to the minimum scale.
    bool adjustsFontSizeToFitWidth() const { return adjustsToFit_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    double minimumScaleFactor() const { return minimumScale_; }
    void setMinimumScaleFactor(double factor);
    // The font size the text is drawn at, after shrinking.
    double displayedFontSize() const;

    QSizeF sizeThatFits(const QSizeF& size) const override;

protected:
    void draw(QPainter& painter) override;
    bool drawingNeedsMask() const override { return !text_.isEmpty(); }

private:
    // The plain text's lines as last drawn, shaped, and what they were made
    // for: list rows draw the same labels every frame.
    struct ShownLines {
        Font font;
        QFont resolvedFont;
        double width = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        const TextMeasurer* measurer = nullptr;
        double lineHeight = 0;
        std::vector<ShapedLine> lines;
    };

    void changed();
    Font displayedFont() const;
    // The lines to draw at `width`, made again when the text, the font, the
    // width or anything else that breaks or shapes them changed; leaves the
    // painter's font set to theirs.
    const ShownLines& shownLines(QPainter& painter, double width);

    QString text_;
    bool html_ = false;
    QColor textColor_ = Qt::black;
    Font font_ = Font::system(17);
    int numberOfLines_ = 1;
    TextAlignment alignment_ = TextAlignment::Natural;
    bool adjustsToFit_ = false;
    double minimumScale_ = 0;
    std::optional<ShownLines> shown_;
};

}  // namespace varnoli::ui
