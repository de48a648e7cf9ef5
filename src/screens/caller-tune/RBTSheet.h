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
// line, a close button and one wide action button below.
class RBTSheet : public ui::ViewController {
    Q_OBJECT

public:
    QPointer<ui::View> bottomView;
    QPointer<ui::ImageView> iconIV;
    QPointer<ui::Label> titleLabel;
    QPointer<ui::Label> detailLabel;
    QPointer<ui::Button> closeButton;
    QPointer<ui::Button> actionButton;

    void loadView() override;
    // Rounds the panel's top corners.
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Closes whichever sheet is on display; nothing else.
    void onClosePressed();

protected:
    RBTSheet() = default;

    // The action button closes the sheet unless a sheet says otherwise.
    virtual QString actionTitle() const;
    virtual void onActionPressed() { onClosePressed(); }
};

// Shows `sheet` as a bottom sheet `height` points high; the presenter owns it from then on.
void displaySheet(ui::ViewController* sheet, double height);

}  // namespace varnoli
