/*
 * Recognizes a rightward drag that starts within kEdgeWidth of a view's left edge. It filters
 * every mouse press, move and release in the application and keeps only those aimed at the view or
 * its descendants. A press near the edge starts tracking in Possible. A move more than kSlop to
 * the right goes to Began, each later move to Changed, and the release to Ended, and each of these
 * changes calls the action. Events always pass on to their targets.
 */
#include "ui/ScreenEdgePanGesture.h"

#include "ui/View.h"

#include <QApplication>
#include <QMouseEvent>

namespace varnoli::ui {

namespace {
// Movement before the drag counts as begun.
constexpr double kSlop = 6;
}  // namespace

ScreenEdgePanGesture::ScreenEdgePanGesture(View* view, std::function<void(ScreenEdgePanGesture&)> action)
    : QObject(view), view_(view), action_(std::move(action)) {
    // Presses land on whatever child is under them, so watch them all.
    qApp->installEventFilter(this);
}

ScreenEdgePanGesture::~ScreenEdgePanGesture() {
    qApp->removeEventFilter(this);
}

// Every change calls the action, which reads the state and the translation from the gesture.
void ScreenEdgePanGesture::setState(State state) {
    state_ = state;
    if (action_) {
        action_(*this);
    }
}

bool ScreenEdgePanGesture::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (view_ == nullptr || widget == nullptr || (widget != view_ && !view_->isAncestorOf(widget))) {
        return false;
    }
    switch (type) {
        case QEvent::MouseButtonPress: {
            // The same press passes through every widget up the chain; take it once.
            if (tracking_) {
                break;
            }
            const QPointF at = view_->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition());
            // A press farther in than kEdgeWidth, or left of the view, leaves tracking off, so the
            // moves and release that follow are ignored.
            tracking_ = at.x() >= 0 && at.x() <= kEdgeWidth;
            start_ = at;
            translation_ = {};
            state_ = State::Possible;
            break;
        }
        case QEvent::MouseMove: {
            if (!tracking_) {
                break;
            }
            translation_ = view_->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition()) - start_;
            if (state_ == State::Possible) {
                if (translation_.x() > kSlop) {
                    setState(State::Began);
                } else if (translation_.x() < -kSlop) {
                    // A leftward move past the slop abandons the drag without ever calling the
                    // action.
                    tracking_ = false;
                }
            } else {
                setState(State::Changed);
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (tracking_) {
                tracking_ = false;
                if (state_ == State::Began || state_ == State::Changed) {
                    setState(State::Ended);
                }
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace varnoli::ui
