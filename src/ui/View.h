#pragma once

#include "ui/Layer.h"

#include <QWidget>

#include <memory>

namespace varnoli::ui {

class TapGesture;
class ViewController;

// The base of every widget of this layer: a frame in points (doubles, rounded
// only when the widget is placed), background colour, alpha, hidden,
// interaction, subviews, a layout pass and a layer record that it paints.
class View : public QWidget {
    Q_OBJECT

public:
    enum AutoresizingMask { FixedSize = 0x0, FlexibleWidth = 0x1, FlexibleHeight = 0x2 };

    explicit View(QWidget* parent = nullptr);
    ~View() override;

    // Frame in the superview's coordinates; bounds at the origin with the frame's size.
    QRectF frame() const { return frame_; }
    void setFrame(const QRectF& frame);
    QRectF bounds() const { return QRectF(QPointF(0, 0), frame_.size()); }
    QPointF center() const { return frame_.center(); }

    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    // Explicitly hidden (unlike QWidget::isHidden, not affected by the superview).
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    void setVisible(bool visible) override;
    bool clipsToBounds() const { return layer_->masksToBounds(); }
    void setClipsToBounds(bool clips) { layer_->setMasksToBounds(clips); }
    bool isUserInteractionEnabled() const { return interactionEnabled_; }
    void setUserInteractionEnabled(bool enabled);
    int autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(int mask) { autoresizingMask_ = mask; }
    // Shown, taking touches and not nearly transparent: whether touches that
    // land on this view reach it, its superviews aside.
    bool takesTouches() const;
    // Hands `gesture` to this view, which keeps it and feeds it its touches.
    void addGestureRecognizer(TapGesture* gesture);

    Layer& layer() { return *layer_; }
    const Layer& layer() const { return *layer_; }
    // The layer's corner radius and border colour, as interface files name them.
    double cornarRadius() const { return layer_->cornerRadius(); }
    void setCornarRadius(double radius) { layer_->setCornerRadius(radius); }
    // Clear when the layer has no border colour.
    QColor borderColor() const;
    void setBorderColor(const QColor& color) { layer_->setBorderColor(color); }

    View* superview() const;
    QList<View*> subviews() const;
    void addSubview(View* view);
    void insertSubview(View* view, int index);
    void removeFromSuperview();
    void bringSubviewToFront(View* view);
    void sendSubviewToBack(View* view);

    // Layout: setNeedsLayout marks the view for the next pass; layoutIfNeeded
    // runs the pending passes of this view and its subviews now.
    void setNeedsLayout();
    void layoutIfNeeded();
    // The size the view would like within `size`; by default its current size.
    virtual QSizeF sizeThatFits(const QSizeF& size) const;

    void setNeedsDisplay() { update(); }
    // Ends editing of any text field inside this view.
    void endEditing();

    // Runs once after a view made by make<T>() has built its subviews.
    virtual void awakeFromNib() {}

    // The controller whose root view this is, if any.
    ViewController* viewController() const { return controller_; }

protected:
    // Places the subviews; called by the layout pass.
    virtual void layoutSubviews() {}
    // Draws the view's own content over its background.
    virtual void draw(QPainter& painter);
    // Whether draw() is clipped to the layer's shape when the layer masks to
    // bounds; not for a view that draws nothing now or masks its own drawing.
    virtual bool drawingNeedsMask() const { return true; }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    friend class ViewController;

    // Whether a paint would show anything: a background, drawing of its own,
    // sublayers, a border or a subview's shadow.
    bool paintsAnything() const;
    void sizeChanged(const QSizeF& oldSize);
    void scheduleAnimationFrame();
    void updateOpacity();
    void updateMouseTransparency();
    bool interactionAllowedHere() const;

    QRectF frame_;
    QColor backgroundColor_ = Qt::transparent;
    double alpha_ = 1.0;
    bool hidden_ = false;
    bool interactionEnabled_ = true;
    bool needsLayout_ = true;
    bool layoutPosted_ = false;
    bool animationFramePending_ = false;
    int autoresizingMask_ = FixedSize;
    std::unique_ptr<Layer> layer_;
    ViewController* controller_ = nullptr;  // cleared by the controller when it lets go
};

// Makes a view the way a nib would: builds it, then runs awakeFromNib().
template <class T, class... Args>
T* make(Args&&... args) {
    T* view = new T(std::forward<Args>(args)...);
    view->awakeFromNib();
    return view;
}

// Rounds a frame to whole pixels by its edges, so neighbours never overlap or gap.
QRect pixelRect(const QRectF& frame);

}  // namespace varnoli::ui
