#pragma once

#include "models/SongDataModel.h"
#include "screens/caller-tune/RBTSheet.h"
#include "screens/caller-tune/RBTSubscriptionProtocol.h"

#include <optional>

namespace varnoli {

// The caller-tune offer for one song. Accepting closes the sheet, then
// tells the page that opened it, if that page is still there.
class RBTSetVC : public RBTSheet {
    Q_OBJECT

public:
    static constexpr double kHeight = 270;

    // Shows the offer for `song` from `page`; no song, no sheet.
    static void offer(const std::optional<SongDataModel>& song, RBTSubscriptionProtocol* page);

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
