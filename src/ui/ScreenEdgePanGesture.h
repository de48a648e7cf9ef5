#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>

namespace varnoli::ui {

class View;

// A drag that starts at the left edge of a view and moves into it, as a
// finger swiping in from the screen's edge.
class ScreenEdgePanGesture : public QObject {
    Q_OBJECT

public:
    enum class State { Possible, Began, Changed, Ended, Cancelled };
    // How close to the edge a drag has to start.
    static constexpr double kEdgeWidth = 20;

    ScreenEdgePanGesture(View* view, std::function<void(ScreenEdgePanGesture&)> action);
    ~ScreenEdgePanGesture() override;

    State state() const { return state_; }
    // How far the drag has moved since it began.
    QPointF translation() const { return translation_; }
    View* view() const { return view_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setState(State state);

    QPointer<View> view_;
    std::function<void(ScreenEdgePanGesture&)> action_;
    State state_ = State::Possible;
    bool tracking_ = false;
    QPointF start_;
    QPointF translation_;
};

}  // namespace varnoli::ui
