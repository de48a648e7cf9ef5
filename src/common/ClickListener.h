#pragma once

#include "ui/TapGesture.h"

#include <functional>

namespace varnoli {

// A tap recogniser that answers the finger: on each tap its view dims to 0.75
// and fades back to full over 0.3 s, while the action runs at once.
class ClickListener : public ui::TapGesture {
    Q_OBJECT

public:
    explicit ClickListener(std::function<void()> onTap);

    std::function<void()> action;

public slots:
    // Called on each recognised tap.
    void execute();
};

}  // namespace varnoli
