#pragma once

#include "base/WeakRef.h"
#include "ui/EdgeInsets.h"
#include "ui/RefreshControl.h"
#include "ui/View.h"

#include <QPointer>
#include <QTimer>

namespace varnoli::ui {

class ScrollView;

// Scrolling events for the owner of a scroll view; each call has a default.
class ScrollViewDelegate : public virtual WeakTarget {
public:
    virtual void scrollViewDidScroll(ScrollView&) {}
    virtual void scrollViewWillBeginDragging(ScrollView&) {}
    virtual void scrollViewDidEndDragging(ScrollView&, bool /*willDecelerate*/) {}
    // After a drag (or wheel) has come to rest, paging included.
    virtual void scrollViewDidEndDecelerating(ScrollView&) {}
    // After setContentOffset(..., animated: true) has arrived.
    virtual void scrollViewDidEndScrollingAnimation(ScrollView&) {}
};

// Content larger than the view, moved by dragging with the mouse (as a finger
// would) or by the wheel, with a content inset, paging and pull-to-refresh.
// Offsets follow the phone's convention: at rest at the top-left, the offset
// is minus the content inset, and content point p shows at p − offset.
class ScrollView : public View {
    Q_OBJECT

public:
    explicit ScrollView(QWidget* parent = nullptr);
    ~ScrollView() override;

    QPointF contentOffset() const { return offset_; }
    // Kept between the minimum and maximum offsets.
    void setContentOffset(QPointF offset, bool animated = false);
    QPointF minimumContentOffset() const;
    QPointF maximumContentOffset() const;
    QSizeF contentSize() const { return contentSize_; }
    EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(const EdgeInsets& inset);

    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }

    void setDelegate(ScrollViewDelegate* delegate) { scrollDelegate_ = delegate; }

    // Shown above the content while the user pulls down past the top.
    RefreshControl* refreshControl() const { return refreshControl_; }
    void setRefreshControl(RefreshControl* control);

    // The widget the content's views live in.
    QWidget* viewport() const;

protected:
    void setContentSize(const QSizeF& size);
    ScrollViewDelegate* scrollDelegate() const { return scrollDelegate_.get(); }

    // Called after every change of the offset.
    virtual void contentOffsetDidChange() {}
    // Where a drag that ends at `released`, having moved by `moved`, comes to rest.
    virtual QPointF restingOffset(QPointF released, QPointF moved) const;
    // A press, and a press released without dragging, at a point of the content.
    virtual void touchBegan(QPointF) {}
    virtual void touchEnded(QPointF /*contentPoint*/, bool /*tapped*/) {}

    void layoutSubviews() override;

private:
    class Area;
    friend class Area;

    void press(QPointF point);
    void drag(QPointF point);
    void release(QPointF point);
    bool wheel(QPointF pixels);
    void moveTo(QPointF offset);
    // Glides to `target`, then tells the delegate through `didEnd`.
    void animateTo(QPointF target, void (ScrollViewDelegate::*didEnd)(ScrollView&));
    void settle(QPointF moved);
    void placeRefreshControl(double pull);
    bool canScrollVertically() const;
    bool canScrollHorizontally() const;

    Area* area_;
    QPointF offset_;
    QSizeF contentSize_;
    EdgeInsets contentInset_;
    bool pagingEnabled_ = false;
    bool scrollEnabled_ = true;
    bool dragging_ = false;
    bool pressed_ = false;
    QPointF pressPoint_;
    QPointF pressOffset_;
    double pull_ = 0;
    QTimer wheelRest_;
    QPointF wheelStart_;
    bool wheeling_ = false;
    WeakRef<ScrollViewDelegate> scrollDelegate_;
    QPointer<RefreshControl> refreshControl_;
};

}  // namespace varnoli::ui
