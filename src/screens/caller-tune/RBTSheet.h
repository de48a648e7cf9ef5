#pragma once

#include "ui/ViewController.h"

#include <QPointer>

namespace varnoli {

namespace ui {
class Button;
class ImageView;
class Label;
class View;
}  // namespace ui

// The panel every caller-tune sheet shows: a picture, a title, a detail
// line and a close button, with room below for the sheet's own controls.
class RBTSheet : public ui::ViewController {
    Q_OBJECT

public:
    QPointer<ui::View> bottomView;
    QPointer<ui::ImageView> iconIV;
    QPointer<ui::Label> titleLabel;
    QPointer<ui::Label> detailLabel;
    QPointer<ui::Button> closeButton;

    void loadView() override;
    // Rounds the panel's top corners.
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Closes whichever sheet is on display; nothing else.
    void onClosePressed();

protected:
    RBTSheet() = default;

    // Where the sheet's own controls go, below the detail line.
    double contentTop() const;
};

// Shows `sheet` as a bottom sheet `height` points high; the presenter owns it from then on.
void displaySheet(ui::ViewController* sheet, double height);

}  // namespace varnoli
