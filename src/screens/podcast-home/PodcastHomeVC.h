#pragma once

#include "common/DiscoveryListVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/podcast-home/PodcastHomeAdapter.h"
#include "screens/podcast-home/PodcastHomeVM.h"

#include <memory>

namespace varnoli {

namespace ui {
class TableView;
}

// The landing page of the podcast catalogue: the landing sections, loaded
// once, as a table. Trending rows play their section; carousel items open
// a whole show and tiles one episode; a trending row's download button
// starts the episode's download. A failed load is only logged.
class PodcastHomeVC final : public DiscoveryListVC,
                            public PodcastHomeVMProtocol,
                            public PodcastHomeAdapterProtocol {
    Q_OBJECT

public:
    static std::unique_ptr<ui::ViewController> make(PodcastHomeVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    explicit PodcastHomeVC(std::shared_ptr<MainCoordinator> coordinator);
    ~PodcastHomeVC() override;

    std::shared_ptr<MainCoordinator> coordinator;
    QPointer<ui::TableView> tableView;
    std::unique_ptr<PodcastHomeVM> vm;
    std::unique_ptr<PodcastHomeAdapter> adapter;

    void viewDidLoad() override;

    void onSuccess(const std::any& data) override;
    void onFailed(const QString& error) override;
    // Both reload the table, so a trending row follows its episode's download.
    void downloadStarted() override;
    void downloadCompleted() override;
    void downloadRefused(const QString& message) override;

    void playTrending(int index, const QList<PodcastHomePatchItem>& items) override;
    void openPodcast(const PodcastHomePatchItem& item, bool isShow) override;
    void download(const SongDataModel& content) override;

protected:
    std::shared_ptr<MainCoordinator> liveCoordinator() const override { return coordinator; }
    ui::CollectionView* makeList() const override;
};

}  // namespace varnoli
