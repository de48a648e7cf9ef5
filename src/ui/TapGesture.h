#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <optional>

namespace varnoli::ui {

class View;

// A tap on a view: a press and a release close to where it began, on the view
// or on a subview that lets the press through. A subview that handles presses
// itself, such as a button, keeps them. Given to a view with
// View::addGestureRecognizer, which then owns it.
class TapGesture : public QObject {
    Q_OBJECT

public:
    // How far the finger may move before the touch is no longer a tap.
    static constexpr double kSlop = 10;

    explicit TapGesture(std::function<void()> action);

    View* view() const { return view_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class View;
    void attach(View* view);

    QPointer<View> view_;
    std::function<void()> action_;
    std::optional<QPointF> pressedAt_;
};

}  // namespace varnoli::ui
