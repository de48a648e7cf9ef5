#pragma once

#include "coordinator/RBTSubscriptionProtocol.h"
#include "coordinator/ScreenValues.h"
#include "models/SongDataModel.h"
#include "screens/caller-tune/RBTSheet.h"

#include <optional>

namespace varnoli {

// The caller-tune offer for one song. Accepting closes the sheet, then
// tells the page that opened it, if that page is still there.
class RBTSetVC : public RBTSheet {
    Q_OBJECT

public:
    static std::unique_ptr<ui::ViewController> make(RBTSetVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    WeakRef<RBTSubscriptionProtocol> delegate;
    // The panel's action button, here accepting the offer.
    QPointer<ui::Button> subscriptionButton;
    std::optional<SongDataModel> song;

    void loadView() override;
    void viewDidLoad() override;

    void onSubscriptionPressed();

protected:
    QString actionTitle() const override;
    void onActionPressed() override { onSubscriptionPressed(); }
};

}  // namespace varnoli
