#pragma once

#include "ui/PopupItem.h"
#include "ui/View.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace varnoli::ui {

class Button;
class ImageView;
class Label;

// The collapsed mini-player: the content's popup item (image, title,
// subtitle, right-hand buttons) with its progress as a line along the top
// edge. A tap, or a drag upwards, asks to open the content.
class PopupBar : public View {
    Q_OBJECT

public:
    enum class InteractionStyle { None, Drag };
    static constexpr double kHeight = 64;

    explicit PopupBar(QWidget* parent = nullptr);

    PopupItem* item() const { return item_; }
    void setItem(PopupItem* item);

    InteractionStyle interactionStyle() const { return interaction_; }
    void setInteractionStyle(InteractionStyle style) { interaction_ = style; }
    bool isOpenGestureEnabled() const { return openGesture_; }
    void setOpenGestureEnabled(bool enabled) { openGesture_ = enabled; }
    QColor progressTintColor() const { return progressTint_; }
    void setProgressTintColor(const QColor& color);

    Label* titleLabel() const { return title_; }
    Label* subtitleLabel() const { return subtitle_; }
    ImageView* imageView() const { return image_; }
    // The buttons of the item's bar button items, in order.
    QList<Button*> buttons() const { return buttons_; }

    // Set by the presentation that owns the bar.
    void setOpenRequest(std::function<void()> request) { openRequest_ = std::move(request); }

protected:
    void layoutSubviews() override;
    void draw(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh();
    void rebuildButtons();

    QPointer<PopupItem> item_;
    Label* title_;
    Label* subtitle_;
    ImageView* image_;
    QList<Button*> buttons_;
    InteractionStyle interaction_ = InteractionStyle::Drag;
    bool openGesture_ = true;
    QColor progressTint_ = QColor(255, 87, 87);
    std::function<void()> openRequest_;
    std::optional<QPointF> pressedAt_;
};

}  // namespace varnoli::ui
