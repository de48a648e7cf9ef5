#pragma once

#include "base/ServiceContext.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QMouseEvent;

namespace varnoli::ui {

class Button;

// Gives every Button the touches in the margin between its bounds and
// Button::minimumHitArea. Qt sends a press to the topmost widget whose
// rectangle holds it; this looks, from the window down, for a button in front
// of that widget whose grown area holds the press, and sends the press and
// the rest of that touch to the button instead. Widgets in front of the button
// keep their touches, as do buttons' own subviews.
class MinimumHitArea : public QObject {
    Q_OBJECT

public:
    MinimumHitArea();
    ~MinimumHitArea() override;

    static MinimumHitArea& shared() { return service<MinimumHitArea>(); }
    static std::unique_ptr<MinimumHitArea> makeDefault() { return std::make_unique<MinimumHitArea>(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void forward(const QMouseEvent* mouse);

    // The button that owns the touch in progress.
    QPointer<Button> target_;
    bool forwarding_ = false;
};

}  // namespace varnoli::ui
