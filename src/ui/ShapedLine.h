#pragma once

#include <QFont>
#include <QString>

#include <memory>

class QPainter;
class QRectF;
class QTextLayout;

namespace varnoli::ui {

// One line of text shaped once and drawn as often as asked, exactly as
// QPainter::drawText(rect, alignment | Qt::AlignVCenter, text) draws it.
// Shaping is most of what drawing text costs, and list rows draw the same
// lines every frame.
class ShapedLine {
public:
    // `font` as resolved for the device the line is drawn on, `direction`
    // that of the painter that draws it.
    ShapedLine(const QString& text, const QFont& font, Qt::LayoutDirection direction);
    ShapedLine(ShapedLine&&) noexcept;
    ShapedLine& operator=(ShapedLine&&) noexcept;
    ~ShapedLine();

    // Centred vertically in `rect`, placed across it by `alignment` (mirrored
    // for a right-to-left painter) and cut to `rect` where it overflows.
    void draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment) const;

private:
    QString text_;
    QFont font_;
    // Null for a text drawText would split into length variants, which is
    // left to drawText.
    std::unique_ptr<QTextLayout> layout_;
};

}  // namespace varnoli::ui
