/*
 * Implements View, a QWidget that keeps its frame in fractional points and rounds it to pixels
 * only when placing the widget. A size change resizes subviews through their autoresizing masks
 * and marks the view for layout. Layout requests are merged into one posted LayoutRequest event,
 * and the pass then runs down the tree, wrapped in the owning controller's callbacks. Alpha and
 * the layer's opacity combine into a single opacity effect, and touch blocking checks this view
 * and every ancestor. A paint is skipped when the view would show nothing; otherwise it draws the
 * background, the clipped content, sublayers, border and subviews' shadows, in that order.
 */
#include "ui/View.h"

#include "ui/LayerPainter.h"
#include "ui/MediaClock.h"
#include "ui/TapGesture.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <typeinfo>

namespace varnoli::ui {

namespace {

// Like a phone, a view that is nearly transparent takes no touches.
constexpr double kMinimumTouchAlpha = 0.01;

// How often a view with running layer animations paints.
constexpr std::chrono::milliseconds kAnimationFrame{16};

// These are the events that a disabled or nearly transparent view, or one inside such a superview,
// must not receive; keyboard and other events still pass.
bool isPointerEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

// Runs the pending layout of every view below `widget`, looking through
// plain widgets (a scroll area's viewport) to the views inside them.
void layoutDescendants(QWidget* widget) {
    // Recurses only through plain widgets; a View child stops the recursion here, because its own
    // layoutIfNeeded carries it on below.
    for (QObject* child : widget->children()) {
        if (auto* view = qobject_cast<View*>(child)) {
            view->layoutIfNeeded();
        } else if (auto* plain = qobject_cast<QWidget*>(child)) {
            layoutDescendants(plain);
        }
    }
}

}  // namespace

// Each edge is rounded on its own and the size is the difference, so shared edges land on the same
// pixel. For example, x 0.4 and width 10.2 give left 0 and right lround(10.6) = 11, so width 11,
// and a neighbour starting at 10.6 also starts at pixel 11. A size that would round negative
// becomes 0.
QRect pixelRect(const QRectF& frame) {
    const int left = int(std::lround(frame.left()));
    const int top = int(std::lround(frame.top()));
    const int right = int(std::lround(frame.right()));
    const int bottom = int(std::lround(frame.bottom()));
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// Each time the layer invokes the callback given here, its opacity is folded into the widget's
// effect again and a repaint is requested.
View::View(QWidget* parent)
    : QWidget(parent), layer_(std::make_unique<Layer>([this] {
          updateOpacity();
          update();
      })) {
    // No system background is filled, so all painting is left to paintEvent.
    setAttribute(Qt::WA_NoSystemBackground);
}

// The controller is told first, so it drops its link and event filter before QWidget teardown
// sends more events to a view that is no longer a View.
View::~View() {
    if (controller_ != nullptr) {
        controller_->viewWillBeDestroyed();
    }
}

void View::setFrame(const QRectF& frame) {
    const QSizeF oldSize = frame_.size();
    frame_ = frame;
    setGeometry(pixelRect(frame));
    // Only a size change resizes subviews and marks layout; a pure move does neither.
    if (oldSize != frame.size()) {
        sizeChanged(oldSize);
    }
}

// Flexible subviews grow or shrink by the same amount as this view. If width goes from 100 to 140,
// a FlexibleWidth child of width 80 becomes 120; shrinking by 100 clamps it at 0. Origins never
// move. Each child's setFrame carries the change further down, and then this view is marked for
// layout.
void View::sizeChanged(const QSizeF& oldSize) {
    const double dw = frame_.width() - oldSize.width();
    const double dh = frame_.height() - oldSize.height();
    for (View* child : subviews()) {
        const int mask = child->autoresizingMask();
        if (mask == FixedSize) {
            continue;
        }
        QRectF frame = child->frame();
        if ((mask & FlexibleWidth) != 0) {
            frame.setWidth(std::max(0.0, frame.width() + dw));
        }
        if ((mask & FlexibleHeight) != 0) {
            frame.setHeight(std::max(0.0, frame.height() + dh));
        }
        child->setFrame(frame);
    }
    setNeedsLayout();
}

void View::setBackgroundColor(const QColor& color) {
    backgroundColor_ = color;
    update();
}

void View::setAlpha(double alpha) {
    alpha_ = std::clamp(alpha, 0.0, 1.0);
    updateOpacity();
    updateMouseTransparency();
}

// The effective opacity is alpha times the layer's opacity, so 0.5 and 0.4 give 0.2. At full
// opacity the effect is removed rather than kept at 1.0; otherwise one effect is made the first
// time and reused.
void View::updateOpacity() {
    const double opacity = alpha_ * layer_->opacity();
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
    if (opacity >= 1.0) {
        if (effect != nullptr) {
            setGraphicsEffect(nullptr);
        }
        return;
    }
    if (effect == nullptr) {
        effect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

void View::setHidden(bool hidden) {
    setVisible(!hidden);
}

void View::setVisible(bool visible) {
    // hidden_ records this view's own request, kept apart from QWidget visibility, which also
    // depends on ancestors; addSubview reapplies it after reparenting.
    hidden_ = !visible;
    QWidget::setVisible(visible);
}

void View::setUserInteractionEnabled(bool enabled) {
    interactionEnabled_ = enabled;
    updateMouseTransparency();
}

// Covers only this view's own flags; blocking from superviews is handled in event() through
// interactionAllowedHere.
void View::updateMouseTransparency() {
    setAttribute(Qt::WA_TransparentForMouseEvents, !interactionEnabled_ || alpha_ < kMinimumTouchAlpha);
}

bool View::takesTouches() const {
    return !hidden_ && interactionEnabled_ && alpha_ >= kMinimumTouchAlpha;
}

void View::addGestureRecognizer(TapGesture* gesture) {
    if (gesture != nullptr) {
        gesture->attach(this);
    }
}

QColor View::borderColor() const {
    const QColor color = layer_->borderColor();
    return color.isValid() ? color : QColor(Qt::transparent);
}

bool View::interactionAllowedHere() const {
    // Walks this widget and every ancestor, looking only at Views. Any View with interaction off
    // or alpha below 0.01 blocks pointer events for everything inside it. Hidden flags are not
    // consulted here.
    for (const QWidget* widget = this; widget != nullptr; widget = widget->parentWidget()) {
        if (const auto* view = qobject_cast<const View*>(widget);
            view != nullptr && (!view->interactionEnabled_ || view->alpha_ < kMinimumTouchAlpha)) {
            return false;
        }
    }
    return true;
}

View* View::superview() const {
    return qobject_cast<View*>(parentWidget());
}

QList<View*> View::subviews() const {
    return findChildren<View*>(Qt::FindDirectChildrenOnly);
}

void View::addSubview(View* view) {
    if (view == nullptr || view == this) {
        return;
    }
    // Adding an existing subview again only brings it to the front.
    if (view->parentWidget() == this) {
        view->raise();
        return;
    }
    // Reparenting hides a Qt widget, so geometry is taken from the stored frame and visibility is
    // restored from hidden_ afterwards.
    view->setParent(this);
    view->setGeometry(pixelRect(view->frame_));
    view->setVisible(!view->hidden_);
    setNeedsLayout();
}

void View::insertSubview(View* view, int index) {
    addSubview(view);
    const QList<View*> siblings = subviews();
    // addSubview leaves the view on top; it is then stacked just below the sibling at index. An
    // index out of range leaves it on top.
    if (index >= 0 && index < siblings.size() && siblings[index] != view) {
        view->stackUnder(siblings[index]);
    }
}

void View::removeFromSuperview() {
    View* parent = superview();
    setParent(nullptr);
    if (parent != nullptr) {
        parent->setNeedsLayout();
    }
}

void View::bringSubviewToFront(View* view) {
    if (view != nullptr && view->parentWidget() == this) {
        view->raise();
    }
}

void View::sendSubviewToBack(View* view) {
    if (view != nullptr && view->parentWidget() == this) {
        view->lower();
    }
}

void View::setNeedsLayout() {
    needsLayout_ = true;
    // Any number of calls before the event loop runs post only one LayoutRequest.
    if (!layoutPosted_) {
        layoutPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
}

// The controller's will and did callbacks wrap only this view's own layoutSubviews. Descendants
// are visited even when this view was clean, because any of them may have a pass pending.
void View::layoutIfNeeded() {
    if (needsLayout_) {
        needsLayout_ = false;
        if (controller_ != nullptr) {
            controller_->viewWillLayoutSubviews();
        }
        layoutSubviews();
        if (controller_ != nullptr) {
            controller_->viewDidLayoutSubviews();
        }
    }
    layoutDescendants(this);
}

QSizeF View::sizeThatFits(const QSizeF&) const {
    return frame_.size();
}

void View::endEditing() {
    // The view may itself be a text field; descendant fields resign only if they are editing.
    if (auto* field = qobject_cast<TextField*>(this)) {
        field->resignFirstResponder();
    }
    for (TextField* field : findChildren<TextField*>()) {
        if (field->isEditing()) {
            field->resignFirstResponder();
        }
    }
}

void View::draw(QPainter&) {}

bool View::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        // Cleared before the pass runs, so a setNeedsLayout made during layoutSubviews posts a new
        // request instead of being lost.
        layoutPosted_ = false;
        layoutIfNeeded();
        return true;
    }
    // Pointer events are ignored and reported as unhandled when this view or a superview blocks
    // interaction. This covers the ancestor case, which the mouse-transparency attribute does not.
    if (isPointerEvent(event->type()) && !interactionAllowedHere()) {
        event->ignore();
        return false;
    }
    return QWidget::event(event);
}

// Any subclass counts as drawing, since its draw() may paint. A plain View paints only for a
// background that isn't clear, sublayers, a visible border, or the shadow of a shown subview.
bool View::paintsAnything() const {
    // A plain view draws nothing of its own; a subclass may.
    if (typeid(*this) != typeid(View) || backgroundColor_.alpha() != 0 || !layer_->sublayers().isEmpty() ||
        layer_->hasVisibleBorder()) {
        return true;
    }
    return std::ranges::any_of(children(), [](const QObject* child) {
        const auto* view = qobject_cast<const View*>(child);
        return view != nullptr && !view->isHidden() && view->layer().hasVisibleShadow();
    });
}

void View::paintEvent(QPaintEvent*) {
    // Rows are mostly views that only hold others; a painter costs more
    // than their nothing.
    if (!paintsAnything()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Multiply compositing applies to everything this view paints until it is reset before the
    // subview shadows.
    if (layer_->compositing() == Layer::Compositing::Multiply) {
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    }
    const QSizeF size = frame_.size();
    LayerPainter::paintBackground(painter, *layer_, size, backgroundColor_);
    // The save and restore pair limits the clip to draw(), so sublayers and the border are painted
    // without it.
    painter.save();
    // A clip path costs more than most drawing inside it.
    if (layer_->masksToBounds() && drawingNeedsMask()) {
        painter.setClipPath(layer_->shape(size), Qt::IntersectClip);
    }
    draw(painter);
    painter.restore();
    // One timestamp serves both to paint the sublayers and to decide whether another frame is
    // needed.
    const double now = currentMediaTime();
    LayerPainter::paintSublayers(painter, *layer_, size, now);
    LayerPainter::paintBorder(painter, *layer_, size);
    // Subviews paint after this view, so their shadows fall under them.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Shadows are drawn in this view's coordinates at each child's frame.
    for (View* child : subviews()) {
        if (!child->isHidden() && child->layer().hasVisibleShadow()) {
            LayerPainter::paintShadow(painter, child->layer(), child->frame());
        }
    }
    // While the sublayers are still animating, another paint is requested about 16 ms later.
    if (layer_->animatesSublayers(now)) {
        scheduleAnimationFrame();
    }
}

void View::scheduleAnimationFrame() {
    // Paints again while what the sublayers show changes; a view that is not
    // on screen gets no paint, so its animations cost nothing.
    if (animationFramePending_) {
        return;
    }
    // The flag keeps at most one timer pending, and tying the timer to this view means it cannot
    // fire after the view is destroyed.
    animationFramePending_ = true;
    QTimer::singleShot(kAnimationFrame, this, [this] {
        animationFramePending_ = false;
        update();
    });
}

void View::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A host's layout may size a root view directly; take its size as the frame's.
    if (size() != pixelRect(frame_).size()) {
        const QSizeF oldSize = frame_.size();
        frame_.setSize(QSizeF(size()));
        sizeChanged(oldSize);
    }
}

void View::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window's position is the window manager's business, not a frame in a superview.
    if (!isWindow() && pos() != pixelRect(frame_).topLeft()) {
        frame_.moveTopLeft(QPointF(pos()));
    }
}

}  // namespace varnoli::ui
