#pragma once

#include "ui/View.h"

namespace varnoli {

namespace ui {
class Button;
}

// A panel of the playlist sheet: a white card rounded at its top, with a
// close button at its top right.
class SheetPanel : public ui::View {
    Q_OBJECT

public:
    SheetPanel();

    ui::Button* closeButton;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
