#pragma once

#include "ui/NavigationController.h"
#include "ui/TabBarController.h"

namespace varnoli::test {

// The host's window as the library meets it: `navigation` in the first tab
// of `tabs`, on screen at a phone's size and laid out.
inline void showHost(ui::TabBarController& tabs, ui::NavigationController* navigation) {
    tabs.setViewControllers({navigation});
    tabs.view()->setFrame(QRectF(0, 0, 375, 812));
    tabs.view()->show();
    tabs.view()->layoutIfNeeded();
}

}  // namespace varnoli::test
