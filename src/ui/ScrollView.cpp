/*
 * Implements scrolling with an offset the scroll view keeps itself, fed by a private scroll area
 * that forwards left-button presses, moves, releases and wheel deltas. A press reports touchBegan.
 * A move past kDragThreshold turns it into a drag: the touch ends untapped and the offset moves
 * opposite to the pointer. A release either reports a tap or settles the drag, possibly onto a
 * page, and can start the refresh control. Every offset change goes through moveTo, which notifies
 * the subclass and the delegate, and animated moves step through moveTo from the current Animator.
 */
#include "ui/ScrollView.h"

#include "ui/Animator.h"
#include "ui/RefreshControl.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace varnoli::ui {

namespace {
// How far a press may wander before it becomes a drag rather than a tap.
constexpr double kDragThreshold = 6;
// A drag of this share of a page turns the page.
constexpr double kPageTurnShare = 0.15;
// Duration of both the animated setContentOffset and the glide that settles a drag or wheel.
constexpr Animator::Duration kScrollAnimation{250};
}  // namespace

// Qt's scroll area gives the viewport and the event routing; offsets, paging
// and dragging are the scroll view's own, so there are no scroll bars.
class ScrollView::Area : public QAbstractScrollArea {
public:
    explicit Area(ScrollView* owner) : QAbstractScrollArea(owner), owner_(owner) {
        // A list never takes the keyboard: a click on a row or a tile leaves a
        // text field editing, as a tap does on the phone.
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setViewport(new View);
        viewport()->setAutoFillBackground(false);
        setAutoFillBackground(false);
    }

protected:
    // Other buttons are ignored, so Qt propagates them to the parent widget.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        owner_->press(event->position());
    }
    void mouseMoveEvent(QMouseEvent* event) override { owner_->drag(event->position()); }
    void mouseReleaseEvent(QMouseEvent* event) override { owner_->release(event->position()); }
    void wheelEvent(QWheelEvent* event) override {
        // Precise pixel deltas are preferred; otherwise the angle delta is halved, so one 120-unit
        // notch scrolls 60 points.
        const QPointF pixels =
            !event->pixelDelta().isNull() ? QPointF(event->pixelDelta()) : QPointF(event->angleDelta()) / 2.0;
        // Accepting only when the offset moved lets an unused wheel event reach the enclosing
        // widget.
        event->setAccepted(owner_->wheel(pixels));
    }
    // Left empty because the offset belongs to the scroll view and the scroll bars are always off.
    void scrollContentsBy(int, int) override {}

private:
    ScrollView* owner_;
};

ScrollView::ScrollView(QWidget* parent) : View(parent), area_(new Area(this)) {
    // A wheel has no end event, so 120 ms without a delta counts as its end, and the whole wheel
    // movement is then settled, paging included.
    wheelRest_.setSingleShot(true);
    wheelRest_.setInterval(120);
    connect(&wheelRest_, &QTimer::timeout, this, [this] {
        wheeling_ = false;
        settle(offset_ - wheelStart_);
    });
}

ScrollView::~ScrollView() = default;

QWidget* ScrollView::viewport() const {
    return area_->viewport();
}

QPointF ScrollView::minimumContentOffset() const {
    return {-contentInset_.left, -contentInset_.top};
}

// The maximum is the content size plus the trailing inset minus the visible size, never below the
// minimum. For example, content height 1000, bottom inset 20, bounds height 800 and top inset 64
// give a vertical range of -64 to 220.
QPointF ScrollView::maximumContentOffset() const {
    const QPointF minimum = minimumContentOffset();
    return {std::max(minimum.x(), contentSize_.width() + contentInset_.right - bounds().width()),
            std::max(minimum.y(), contentSize_.height() + contentInset_.bottom - bounds().height())};
}

bool ScrollView::canScrollVertically() const {
    return maximumContentOffset().y() > minimumContentOffset().y();
}

bool ScrollView::canScrollHorizontally() const {
    return maximumContentOffset().x() > minimumContentOffset().x();
}

void ScrollView::setContentOffset(QPointF offset, bool animated) {
    const QPointF minimum = minimumContentOffset(), maximum = maximumContentOffset();
    // Targets are clamped before animating, so a glide never passes an edge.
    const QPointF target(std::clamp(offset.x(), minimum.x(), maximum.x()),
                         std::clamp(offset.y(), minimum.y(), maximum.y()));
    if (!animated) {
        moveTo(target);
        return;
    }
    animateTo(target, &ScrollViewDelegate::scrollViewDidEndScrollingAnimation);
}

void ScrollView::setContentInset(const EdgeInsets& inset) {
    // An offset resting at the old top-left follows the new inset. Any other offset is kept until
    // the next layout clamps it.
    const bool atRest = offset_ == minimumContentOffset();
    contentInset_ = inset;
    setNeedsLayout();
    if (atRest) {
        moveTo(minimumContentOffset());
    }
}

void ScrollView::setContentSize(const QSizeF& size) {
    contentSize_ = size;
    // Re-clamps the current offset, so shrinking content pulls the offset back into range.
    setContentOffset(offset_);
}

void ScrollView::setRefreshControl(RefreshControl* control) {
    // A replaced control is deleted later; setting the same control again keeps it.
    if (refreshControl_ != nullptr && refreshControl_ != control) {
        refreshControl_->deleteLater();
    }
    refreshControl_ = control;
    if (control != nullptr) {
        addSubview(control);
        placeRefreshControl(0);
    }
}

void ScrollView::layoutSubviews() {
    area_->setGeometry(pixelRect(bounds()));
    // New bounds change the range, so the offset is clamped again.
    setContentOffset(offset_);
    placeRefreshControl(pull_);
}

void ScrollView::placeRefreshControl(double pull) {
    if (refreshControl_ == nullptr) {
        return;
    }
    // The control is a subview of the scroll view itself, not of the viewport, and is raised above
    // the content at its top.
    refreshControl_->setFrame(QRectF(0, 0, bounds().width(), RefreshControl::kHeight));
    refreshControl_->raise();
    if (refreshControl_->isRefreshing()) {
        refreshControl_->setAlpha(1);
        refreshControl_->setHidden(false);
        return;
    }
    // Fades in with the pull: a 30-point pull against the 60-point threshold gives alpha 0.5, and
    // no pull hides it.
    refreshControl_->setHidden(pull <= 0);
    refreshControl_->setAlpha(std::min(1.0, pull / RefreshControl::kPullThreshold));
}

void ScrollView::animateTo(QPointF target, void (ScrollViewDelegate::*didEnd)(ScrollView&)) {
    const QPointF from = offset_;
    // The guard lets the scroll view be destroyed mid-animation without either callback touching
    // it.
    QPointer<ScrollView> self(this);
    Animator::current().animateProgress(
        kScrollAnimation,
        [self, from, target](double t) {
            if (self != nullptr) {
                // Each progress step goes through moveTo, so the delegate hears every intermediate
                // offset.
                self->moveTo(from + (target - from) * t);
            }
        },
        [self, didEnd](bool) {
            if (self != nullptr && self->scrollDelegate_) {
                (self->scrollDelegate_.get()->*didEnd)(*self);
            }
        });
}

void ScrollView::moveTo(QPointF offset) {
    // An unchanged offset sends no callbacks, so the repeated clamps in layout do not re-notify.
    if (offset == offset_) {
        return;
    }
    offset_ = offset;
    contentOffsetDidChange();
    if (scrollDelegate_) {
        scrollDelegate_->scrollViewDidScroll(*this);
    }
}

QPointF ScrollView::restingOffset(QPointF released, QPointF moved) const {
    // Without paging, a drag rests where it was released.
    if (!pagingEnabled_) {
        return released;
    }
    const QPointF minimum = minimumContentOffset(), maximum = maximumContentOffset();
    const auto rest = [](double at, double start, double min, double max, double page, double axisMoved) {
        if (page <= 0 || max <= min) {
            return std::clamp(at, min, max);
        }
        // Pages are bounds-sized steps from the minimum. The page under the drag's start is kept
        // unless the offset moved more than 15% of a page. With a 375-wide page starting on page
        // 2, a 60-point move gives page 3, while 50 points stays on page 2.
        double index = std::round((start - min) / page);
        if (axisMoved > page * kPageTurnShare) {
            index += 1;
        } else if (axisMoved < -page * kPageTurnShare) {
            index -= 1;
        }
        return std::clamp(min + index * page, min, max);
    };
    // The drag's start offset is recovered from the release offset and the movement.
    const QPointF start = released - moved;
    return {rest(released.x(), start.x(), minimum.x(), maximum.x(), bounds().width(), moved.x()),
            rest(released.y(), start.y(), minimum.y(), maximum.y(), bounds().height(), moved.y())};
}

void ScrollView::settle(QPointF moved) {
    const QPointF target = restingOffset(offset_, moved);
    if (target == offset_) {
        // Already at rest: a paging view still reports the end, while a non-paging one reports
        // nothing.
        if (pagingEnabled_ && scrollDelegate_) {
            scrollDelegate_->scrollViewDidEndDecelerating(*this);
        }
        return;
    }
    animateTo(target, &ScrollViewDelegate::scrollViewDidEndDecelerating);
}

void ScrollView::press(QPointF point) {
    pressed_ = true;
    dragging_ = false;
    pressPoint_ = point;
    pressOffset_ = offset_;
    // Touch points are in content coordinates, the viewport point plus the offset.
    touchBegan(point + offset_);
}

void ScrollView::drag(QPointF point) {
    if (!pressed_) {
        return;
    }
    const QPointF moved = point - pressPoint_;
    if (!dragging_) {
        // The threshold is on the sum of both axes: 4 right and 3 down makes 7 and starts a drag.
        // With scrolling disabled a press never drags, so it can still end as a tap.
        if (!scrollEnabled_ || std::abs(moved.x()) + std::abs(moved.y()) < kDragThreshold) {
            return;
        }
        dragging_ = true;
        // The pending touch ends untapped at its press point, so the content sees the press end
        // without a tap.
        touchEnded(pressPoint_ + pressOffset_, false);
        if (scrollDelegate_) {
            scrollDelegate_->scrollViewWillBeginDragging(*this);
        }
    }
    QPointF target = pressOffset_;
    if (canScrollHorizontally()) {
        target.rx() -= moved.x();
    }
    // With a refresh control the vertical axis follows the pointer even when the content is too
    // short to scroll, so that the pull can still be measured.
    if (canScrollVertically() || refreshControl_ != nullptr) {
        target.ry() -= moved.y();
    }
    const QPointF minimum = minimumContentOffset(), maximum = maximumContentOffset();
    // The pull is how far the unclamped target goes above the minimum, while the offset itself
    // stays clamped. For example, a minimum of -64 and a target of -124 give a pull of 60.
    pull_ = refreshControl_ != nullptr ? std::max(0.0, minimum.y() - target.y()) : 0.0;
    placeRefreshControl(pull_);
    moveTo(QPointF(std::clamp(target.x(), minimum.x(), maximum.x()),
                   std::clamp(target.y(), minimum.y(), maximum.y())));
}

void ScrollView::release(QPointF point) {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    if (!dragging_) {
        touchEnded(point + offset_, true);
        return;
    }
    dragging_ = false;
    // Reaching the threshold starts a refresh; the control's own flag stops a pull during a
    // refresh from sending another action.
    if (pull_ >= RefreshControl::kPullThreshold && refreshControl_ != nullptr) {
        refreshControl_->beginRefreshingFromUser();
    }
    pull_ = 0;
    placeRefreshControl(0);
    const QPointF moved = offset_ - pressOffset_;
    if (scrollDelegate_) {
        // willDecelerate is true exactly when settling will glide to a different resting offset.
        scrollDelegate_->scrollViewDidEndDragging(*this, restingOffset(offset_, moved) != offset_);
    }
    settle(moved);
}

bool ScrollView::wheel(QPointF pixels) {
    if (!scrollEnabled_) {
        return false;
    }
    // Each list takes the wheel along its own axis; the rest goes on to the
    // list around it, so a vertical wheel over a sideways row scrolls the page.
    const QPointF delta(canScrollHorizontally() ? -pixels.x() : 0, canScrollVertically() ? -pixels.y() : 0);
    // With nothing to move along an axis, that axis's delta stays zero and the target equals the
    // offset.
    const QPointF minimum = minimumContentOffset(), maximum = maximumContentOffset();
    const QPointF target(std::clamp(offset_.x() + delta.x(), minimum.x(), maximum.x()),
                         std::clamp(offset_.y() + delta.y(), minimum.y(), maximum.y()));
    // A wheel that cannot move this list returns false, so the event goes on to the parent, as at
    // either end of the list.
    if (target == offset_) {
        return false;
    }
    // The first event of a wheel gesture records where it began, so the whole gesture is settled
    // as one movement.
    if (!wheeling_) {
        wheeling_ = true;
        wheelStart_ = offset_;
    }
    moveTo(target);
    // Each event restarts the rest timer, pushing back the settle.
    wheelRest_.start();
    return true;
}

}  // namespace varnoli::ui
