#pragma once

#include "common/DiscoveryListVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/feature-podcast/FeaturePodcastAdapter.h"
#include "screens/feature-podcast/FeaturePodcastVM.h"

#include <memory>

namespace varnoli {

// The featured podcasts, loaded once: a block per tile section, whose tiles
// open one episode's page. A failed load is logged and shown as a toast.
class FeaturePodcastVC final : public DiscoveryListVC,
                               public FeaturePodcastVMProtocol,
                               public FeaturePodcastAdapterProtocol {
    Q_OBJECT

public:
    static std::unique_ptr<ui::ViewController> make(FeaturePodcastVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    explicit FeaturePodcastVC(std::shared_ptr<MainCoordinator> coordinator);
    ~FeaturePodcastVC() override;

    std::shared_ptr<MainCoordinator> coordinator;
    std::unique_ptr<FeaturePodcastAdapter> adapter;
    std::unique_ptr<FeaturePodcastVM> vm;

    void viewDidLoad() override;

    void onSuccess(const std::any& data) override;
    void onFailed(const QString& error) override;
    void gotoPodcastAudio(const EpisodeModel& episode) override;

protected:
    std::shared_ptr<MainCoordinator> liveCoordinator() const override { return coordinator; }
};

}  // namespace varnoli
