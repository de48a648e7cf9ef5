/*
 * Shows a popup item as a bar: image on the left, text in the middle, one button per bar button
 * item on the right, and a progress line along the top. Any change the item signals refreshes the
 * labels and buttons. Presses and drags end in the open request set by the presentation that owns
 * the bar.
 */
#include "ui/PopupBar.h"

#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/PopupItem.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace varnoli::ui {

namespace {
constexpr double kMargin = 12;
constexpr double kImageSide = 44;
constexpr double kButtonSide = 44;
constexpr double kProgressLine = 2;
constexpr double kDragToOpen = 20;
}  // namespace

PopupBar::PopupBar(QWidget* parent)
    : View(parent), title_(new Label), subtitle_(new Label), image_(new ImageView) {
    setBackgroundColor(Qt::white);
    title_->setFont(Font::system(15, Font::Weight::Semibold));
    subtitle_->setFont(Font::system(13));
    subtitle_->setTextColor(QColor(97, 97, 97));
    image_->setContentMode(ContentMode::ScaleAspectFill);
    image_->layer().setCornerRadius(4);
    image_->setClipsToBounds(true);
    addSubview(image_);
    addSubview(title_);
    addSubview(subtitle_);
}

void PopupBar::setItem(PopupItem* item) {
    // Setting the same item again only refreshes. A new item replaces the old connection, so only
    // one item's changes reach the bar.
    if (item_ == item) {
        refresh();
        return;
    }
    if (item_ != nullptr) {
        disconnect(item_, nullptr, this, nullptr);
    }
    item_ = item;
    if (item != nullptr) {
        connect(item, &PopupItem::changed, this, &PopupBar::refresh);
    }
    refresh();
}

void PopupBar::setProgressTintColor(const QColor& color) {
    progressTint_ = color;
    update();
}

void PopupBar::refresh() {
    title_->setText(item_ != nullptr ? item_->title() : QString());
    subtitle_->setText(item_ != nullptr ? item_->subtitle() : QString());
    image_->setImage(item_ != nullptr ? item_->image() : QImage());
    rebuildButtons();
    setNeedsLayout();
    update();
}

void PopupBar::rebuildButtons() {
    const QList<BarButtonItem*> items = item_ != nullptr ? item_->barButtonItems() : QList<BarButtonItem*>();
    // Progress ticks refresh the bar twice a second; keep the buttons unless the items changed.
    bool same = items.size() == buttons_.size();
    for (qsizetype i = 0; same && i < items.size(); ++i) {
        // Each button keeps its item in a property. An item list of the same length and order
        // keeps the existing buttons.
        same = buttons_[i]->property("barItem").value<QObject*>() == items[i];
    }
    if (!same) {
        qDeleteAll(buttons_);
        buttons_.clear();
        for (BarButtonItem* item : items) {
            auto* button = new Button;
            button->setProperty("barItem", QVariant::fromValue<QObject*>(item));
            // The item is held weakly, so a tap after the item is gone does nothing.
            button->onTap([item = QPointer<BarButtonItem>(item)] {
                if (item != nullptr) {
                    item->trigger();
                }
            });
            addSubview(button);
            buttons_ << button;
        }
    }
    // Image, tint and enabled state are copied on every refresh, whether or not the buttons were
    // rebuilt.
    for (qsizetype i = 0; i < items.size(); ++i) {
        buttons_[i]->setImage(items[i]->image());
        buttons_[i]->setTintColor(items[i]->tintColor());
        buttons_[i]->setEnabled(items[i]->isEnabled());
    }
}

void PopupBar::layoutSubviews() {
    const QRectF area = bounds();
    image_->setFrame(QRectF(kMargin, (area.height() - kImageSide) / 2, kImageSide, kImageSide));
    double right = area.width() - kMargin / 2;
    // Buttons are placed from the right edge leftwards. Example: width 375 with two buttons puts
    // right at 369, 325 and then 281. The text then starts at 68 and is 281−68−6 = 207 wide.
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
        right -= kButtonSide;
        (*it)->setFrame(QRectF(right, (area.height() - kButtonSide) / 2, kButtonSide, kButtonSide));
    }
    const double textLeft = image_->frame().right() + kMargin;
    const double textWidth = std::max(0.0, right - textLeft - kMargin / 2);
    const bool hasSubtitle = !subtitle_->text().isEmpty();
    // With a subtitle, the title ends at the vertical middle and the subtitle starts there;
    // without one, the title fills the height.
    title_->setFrame(QRectF(textLeft, hasSubtitle ? area.height() / 2 - 20 : 0, textWidth,
                            hasSubtitle ? 20 : area.height()));
    subtitle_->setFrame(QRectF(textLeft, area.height() / 2, textWidth, 18));
    subtitle_->setHidden(!hasSubtitle);
}

void PopupBar::draw(QPainter& painter) {
    const double progress = item_ != nullptr ? item_->progress() : 0;
    if (progress > 0) {
        // Example: progress 0.5 on a 375-wide bar fills 187.5 points along the top edge.
        painter.fillRect(QRectF(0, 0, bounds().width() * progress, kProgressLine), progressTint_);
    }
}

void PopupBar::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position();
    event->accept();
}

void PopupBar::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_ || interaction_ != InteractionStyle::Drag) {
        return;
    }
    // An upward move of more than 20 points opens. Clearing the press stops the release from
    // opening a second time.
    if (pressedAt_->y() - event->position().y() > kDragToOpen) {
        pressedAt_.reset();
        if (openRequest_) {
            openRequest_();
        }
    }
}

void PopupBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressedAt_) {
        return;
    }
    const bool tapped = rect().contains(event->position().toPoint());
    pressedAt_.reset();
    // A release inside the bar counts as a tap, but only when the open gesture is enabled. The
    // drag path above does not check it.
    if (tapped && openGesture_ && openRequest_) {
        openRequest_();
    }
}

}  // namespace varnoli::ui
