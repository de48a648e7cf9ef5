#pragma once

#include "coordinator/ScreenValues.h"
#include "models/SongDataModel.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace varnoli {

class BackSearchBar;
class MainCoordinator;

namespace ui {
class Button;
class ImageView;
class Label;
class Switch;
class View;
}  // namespace ui

// Confirms a caller-tune subscription for one song, auto-renewing or for
// thirty days, and shows the operator's answer in a sheet. A confirmation
// sends one request: the button waits while it is in flight and stays off
// once the tune is set.
class RBTSubscriptionConfirm : public ui::ViewController {
    Q_OBJECT

public:
    RBTSubscriptionConfirm(RBTSubscriptionConfirmValues values, std::shared_ptr<MainCoordinator> coordinator);
    ~RBTSubscriptionConfirm() override;

    std::shared_ptr<MainCoordinator> coordinator;
    QPointer<ui::Button> confirmButton;
    QPointer<BackSearchBar> navBar;
    QPointer<ui::Button> backButton;
    QPointer<ui::Switch> autoRenewSwitch;
    QPointer<ui::ImageView> artworkIV;
    QPointer<ui::Label> titleLabel;
    QPointer<ui::Label> songLabel;
    QPointer<ui::Label> detailLabel;
    QPointer<ui::Label> autoRenewLabel;
    std::optional<SongDataModel> song;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void onBackPressed();
    void onConfirmPressed();
    // Sends the subscription; a song without an artist id sends nothing.
    virtual void subscribe();
};

}  // namespace varnoli
