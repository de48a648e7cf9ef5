#pragma once

#include "common/DiscoveryListVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/made-for-you/MadeForYouAdapter.h"
#include "screens/made-for-you/MadeForYouVM.h"

#include <memory>

namespace varnoli {

// Filter chips over a list of song rows. Each appearance selects the first
// chip again and loads what it stands for. It holds its coordinator weakly:
// once nothing else keeps it, back and search do nothing.
class MadeForYouVC final : public DiscoveryListVC, public MadeForYouProtocol {
    Q_OBJECT

public:
    static std::unique_ptr<ui::ViewController> make(MadeForYouVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    MadeForYouVC();

    std::weak_ptr<MainCoordinator> coordinator;
    QPointer<ui::CollectionView> headerCollectionView;
    std::unique_ptr<MadeForYouVM> vm;
    std::unique_ptr<MadeForYouAdapter> adaptar;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

protected:
    std::shared_ptr<MainCoordinator> liveCoordinator() const override { return coordinator.lock(); }
    void loadView() override;
    void layoutContent(const QRectF& area) override;

private:
    void didSelectChip(const MadeForYouAdapter::ChipModel& chip);
};

}  // namespace varnoli
