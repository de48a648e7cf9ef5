/*
 * Builds a song-list row cell: a white card with rounded corners and a shadow, square artwork at
 * the left, three text lines and a button at the right. The constructor styles the five subviews
 * and adds them to the content view once. show() only swaps the image and the text, and
 * layoutSubviews() places everything from the content view's bounds, so a cell can be refilled for
 * another row without being rebuilt.
 */
#include "RowCell.h"

namespace varnoli::bench {

RowCell::RowCell()
    : artwork_(new ui::ImageView),
      title_(new ui::Label),
      subtitle_(new ui::Label),
      duration_(new ui::Label),
      more_(new ui::Button) {
    setBackgroundColor(Qt::white);
    layer().setCornerRadius(8);
    layer().setShadowColor(QColor(0, 0, 0, 13));
    layer().setShadowOpacity(1);
    layer().setShadowRadius(6);
    layer().setShadowOffset(QPointF(0, 2.77));
    artwork_->setContentMode(ui::ContentMode::ScaleAspectFill);
    artwork_->layer().setCornerRadius(8);
    // Only the two left corners are rounded, so the picture follows the card's left edge; clipping
    // is turned on so the rounding shows on the image itself.
    artwork_->layer().setMaskedCorners(ui::Layer::TopLeft | ui::Layer::BottomLeft);
    artwork_->setClipsToBounds(true);
    title_->setFont(ui::Font::system(15, ui::Font::Weight::Semibold));
    title_->setTextColor(QColor(33, 33, 33));
    subtitle_->setFont(ui::Font::system(13));
    subtitle_->setTextColor(QColor(97, 97, 97));
    duration_->setFont(ui::Font::system(12));
    duration_->setTextColor(QColor(97, 97, 97));
    more_->setTitle(QStringLiteral("\u22EF"));
    more_->setTitleColor(QColor(97, 97, 97));
    // The casts give the braced list one element type, since the five members are pointers to
    // different view classes.
    for (ui::View* view :
         {static_cast<ui::View*>(artwork_), static_cast<ui::View*>(title_), static_cast<ui::View*>(subtitle_),
          static_cast<ui::View*>(duration_), static_cast<ui::View*>(more_)}) {
        contentView()->addSubview(view);
    }
}

void RowCell::show(int row, const QImage& artwork) {
    artwork_->setImage(artwork);
    title_->setText(QStringLiteral("Track number %1").arg(row));
    subtitle_->setText(QStringLiteral("Artist of row %1").arg(row));
    // The duration is row % 7 + 2 minutes and row % 60 zero-padded seconds: row 65 gives 65 % 7 +
    // 2 = 4 and 65 % 60 = 5, so "4:05".
    duration_->setText(QStringLiteral("%1:%2").arg(row % 7 + 2).arg(row % 60, 2, 10, QLatin1Char('0')));
}

void RowCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    artwork_->setFrame(QRectF(0, 0, area.height(), area.height()));
    const double left = area.height() + 12;
    // Text starts 12 past the square artwork and leaves 48 at the right for the 44-wide button and
    // a gap. The width is clamped at zero: with width 100 and height 64, left is 76 and 100 - 76 -
    // 48 is negative, so 0.
    const double width = std::max(0.0, area.width() - left - 48);
    title_->setFrame(QRectF(left, 8, width, 18));
    subtitle_->setFrame(QRectF(left, 26, width, 16));
    duration_->setFrame(QRectF(left, 42, width, 14));
    // The button sits 44 in from the right edge and is centred vertically.
    more_->setFrame(QRectF(area.width() - 44, (area.height() - 44) / 2, 44, 44));
}

}  // namespace varnoli::bench
