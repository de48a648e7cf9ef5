#pragma once

#include "base/ServiceContext.h"
#include "ui/Animator.h"

#include <QColor>

#include <functional>
#include <memory>

namespace varnoli::ui {

class ViewController;

// How a bottom sheet is shown: full width at the bottom of the window, over
// a dimmed screen, with rounded top corners.
struct BottomSheetAttributes {
    double height = 300;
    QColor sheetBackground = Qt::white;
    QColor screenBackground = QColor(0, 0, 0, 128);
    double topCornerRadius = 15;
    bool dismissOnTapOutside = true;
    bool swipeToDismiss = true;
    Animator::Duration animation{300};
};

// Shows one view controller at a time as a bottom sheet over the key window;
// a new sheet replaces the one on screen. The presenter owns the sheet's
// controller and deletes it once the sheet has gone. The sheet's controller
// hears appearance callbacks; the screens below it hear none.
class BottomSheetPresenter {
public:
    virtual ~BottomSheetPresenter() = default;

    virtual void display(ViewController* content, const BottomSheetAttributes& attributes) = 0;
    // Dismisses the sheet on display, if any; the completion runs once it has gone.
    virtual void dismiss(std::function<void()> completion = {}) = 0;
    virtual ViewController* displayed() const = 0;

    static BottomSheetPresenter& current() { return service<BottomSheetPresenter>(); }
    static std::unique_ptr<BottomSheetPresenter> makeDefault();
};

}  // namespace varnoli::ui
