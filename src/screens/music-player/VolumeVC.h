#pragma once

#include "base/WeakRef.h"
#include "ui/ViewController.h"

namespace varnoli {

namespace ui {
class Button;
class Slider;
}  // namespace ui

// Who applies the volume the sheet's slider gives.
class VolumeProtocol : public virtual WeakTarget {
public:
    virtual void volumeDidChange(float volume) = 0;
};

// The volume sheet over the player: a slider from 0 to 1 whose every value
// goes to the delegate at once; a tap around the card closes it.
class VolumeVC : public ui::ViewController {
    Q_OBJECT

public:
    using ui::ViewController::ViewController;

    WeakRef<VolumeProtocol> delegate;
    // Shown when the sheet opens.
    float currentVolume = 1.0f;

    ui::View* bgView = nullptr;
    ui::Slider* slider = nullptr;
    ui::Button* muteButton = nullptr;

    void setVolume();
    void onDismiss();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    ui::View* card_ = nullptr;
};

}  // namespace varnoli
