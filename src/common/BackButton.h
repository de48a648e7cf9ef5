#pragma once

#include <functional>

namespace varnoli {

namespace ui {
class Button;
}

// The back chevron at the top left of the library's pushed screens; the
// action, when given, runs on a tap.
ui::Button* makeBackButton(std::function<void()> action = {});

}  // namespace varnoli
