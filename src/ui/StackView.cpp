/*
 * Keeps a list of arranged views and lays the visible ones out end to end along the axis. Adding a
 * view makes it a subview and watches it with an event filter, so hiding or showing it marks the
 * stack for layout. Removing a view drops it from the list and the filter but leaves it as a
 * subview. sizeThatFits and layoutSubviews both ask each visible view for its sizeThatFits.
 * layoutSubviews then lets the distribution reshape the lengths or the gap, and the alignment
 * place each view across.
 */
#include "ui/StackView.h"

#include <QEvent>

#include <algorithm>
#include <numeric>

namespace varnoli::ui {

StackView::StackView(QWidget* parent) : View(parent) {}

void StackView::setAxis(Axis axis) {
    axis_ = axis;
    setNeedsLayout();
}

void StackView::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    setNeedsLayout();
}

void StackView::setDistribution(Distribution distribution) {
    distribution_ = distribution;
    setNeedsLayout();
}

void StackView::setSpacing(double spacing) {
    spacing_ = spacing;
    setNeedsLayout();
}

QList<View*> StackView::arrangedSubviews() const {
    QList<View*> views;
    // Entries that have become null are skipped here, not removed from arranged_.
    for (const auto& view : arranged_) {
        if (view != nullptr) {
            views << view;
        }
    }
    return views;
}

QList<View*> StackView::visibleArranged() const {
    QList<View*> views = arrangedSubviews();
    views.removeIf([](View* view) { return view->isHidden(); });
    return views;
}

void StackView::addArrangedSubview(View* view) {
    // Null and repeated views are ignored, so a view is arranged at most once.
    if (view == nullptr || arranged_.contains(view)) {
        return;
    }
    arranged_ << view;
    addSubview(view);
    // Hiding or showing an arranged view re-flows the stack.
    view->installEventFilter(this);
    setNeedsLayout();
}

void StackView::removeArrangedSubview(View* view) {
    // removeAll returns how many entries went; only a view that was actually arranged loses the
    // filter and triggers layout.
    if (arranged_.removeAll(view) > 0) {
        view->removeEventFilter(this);
        setNeedsLayout();
    }
}

bool StackView::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        arranged_.contains(qobject_cast<View*>(watched))) {
        setNeedsLayout();
    }
    return View::eventFilter(watched, event);
}

QSizeF StackView::sizeThatFits(const QSizeF& size) const {
    const QList<View*> views = visibleArranged();
    const bool horizontal = axis_ == Axis::Horizontal;
    double along = 0, across = 0;
    for (View* view : views) {
        const QSizeF natural = view->sizeThatFits(size);
        along += horizontal ? natural.width() : natural.height();
        across = std::max(across, horizontal ? natural.height() : natural.width());
    }
    // n views have n - 1 gaps; the max keeps an empty stack from subtracting one spacing.
    along += spacing_ * double(std::max<qsizetype>(0, views.size() - 1));
    return horizontal ? QSizeF(along, across) : QSizeF(across, along);
}

void StackView::layoutSubviews() {
    const QList<View*> views = visibleArranged();
    if (views.isEmpty()) {
        return;
    }
    const bool horizontal = axis_ == Axis::Horizontal;
    const double available = horizontal ? bounds().width() : bounds().height();
    const double crossAvailable = horizontal ? bounds().height() : bounds().width();
    const auto count = double(views.size());

    std::vector<double> lengths, crosses;
    for (View* view : views) {
        const QSizeF natural = view->sizeThatFits(bounds().size());
        lengths.push_back(horizontal ? natural.width() : natural.height());
        crosses.push_back(horizontal ? natural.height() : natural.width());
    }
    const double natural = std::accumulate(lengths.begin(), lengths.end(), 0.0);
    // room is the length left for views after the fixed spacing; e.g. width 300, spacing 10 and
    // three views leave room 280.
    const double room = available - spacing_ * (count - 1);
    double gap = spacing_;
    switch (distribution_) {
        case Distribution::Fill:
            // The last view absorbs the difference; e.g. natural lengths 60, 60, 100 in room 280
            // make the last one 160. It is clamped at zero when the views overflow.
            lengths.back() = std::max(0.0, lengths.back() + room - natural);
            break;
        case Distribution::FillEqually:
            std::fill(lengths.begin(), lengths.end(), std::max(0.0, room / count));
            break;
        case Distribution::FillProportionally:
            for (double& length : lengths) {
                // Lengths 60, 60, 100 in room 280 become about 76.4, 76.4, 127.3; if every natural
                // length is zero, each view gets an equal share.
                length = natural > 0 ? std::max(0.0, room * length / natural) : room / count;
            }
            break;
        case Distribution::EqualSpacing:
            if (views.size() > 1) {
                // Natural lengths stay and the gap widens to share what is left; e.g. available
                // 300, natural 220, three views give a gap of 40. The gap is never below spacing_,
                // so the views can run past the end.
                gap = std::max(spacing_, (available - natural) / (count - 1));
            }
            break;
    }

    double position = 0;
    for (qsizetype i = 0; i < views.size(); ++i) {
        const auto index = size_t(i);
        double cross =
            alignment_ == Alignment::Fill ? crossAvailable : std::min(crosses[index], crossAvailable);
        double crossStart = 0;
        if (alignment_ == Alignment::Center) {
            crossStart = (crossAvailable - cross) / 2;
        } else if (alignment_ == Alignment::Trailing) {
            crossStart = crossAvailable - cross;
        }
        views[i]->setFrame(horizontal ? QRectF(position, crossStart, lengths[index], cross)
                                      : QRectF(crossStart, position, cross, lengths[index]));
        // Positions run from 0, adding each view's length and one gap.
        position += lengths[index] + gap;
    }
}

}  // namespace varnoli::ui
