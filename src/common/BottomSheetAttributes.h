#pragma once

#include "ui/BottomSheet.h"

namespace varnoli {

// How every bottom sheet of the library is shown: `height` points high and
// full width at the bottom, over the screen dimmed in half-transparent black,
// rounded 15 at its top corners, until a tap outside it or a swipe dismisses
// it; it slides in and out in 0.3 s.
ui::BottomSheetAttributes bottomSheetAttributes(double height);

}  // namespace varnoli
