#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>

namespace varnoli::ui {

class PopupBar;
class ViewController;

// A content controller shown in a popup bar at the bottom of a container
// (a navigation or tab bar controller): presented closed as the bar, opened
// to cover the container, closed back to the bar, dismissed. The content
// hears appearance callbacks as it opens and closes; the screens below it
// hear nothing. The presentation does not own the content.
class PopupPresentation : public QObject {
    Q_OBJECT

public:
    enum class State { Hidden, Closed, Open };

    explicit PopupPresentation(ViewController* container);
    ~PopupPresentation() override;

    // The bar, for styling; it exists before anything is presented.
    PopupBar* bar() const { return bar_; }
    ViewController* content() const { return content_; }
    State state() const { return state_; }

    // Shows `content` in the bar, closed; replaces any other content.
    void present(ViewController* content, bool animated, std::function<void()> completion = {});
    // Takes the bar away (closing the content first when open).
    void dismiss(bool animated, std::function<void()> completion = {});
    void open(bool animated, std::function<void()> completion = {});
    void close(bool animated, std::function<void()> completion = {});

    // For the container's layout: how much of its bottom the bar takes, and
    // where the bar's bottom edge and the open content go.
    double occupiedHeight() const;
    void layout(double barBottom, const QRectF& containerBounds);

signals:
    void stateChanged();

private:
    void setState(State state);
    void detachContent();

    QPointer<ViewController> container_;
    PopupBar* bar_;
    QPointer<ViewController> content_;
    State state_ = State::Hidden;
};

}  // namespace varnoli::ui
