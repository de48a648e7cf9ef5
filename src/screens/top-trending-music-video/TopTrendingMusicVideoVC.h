#pragma once

#include "common/DiscoveryListVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/top-trending-music-video/TopTrendingMusicVideoAdapter.h"
#include "screens/top-trending-music-video/TopTrendingMusicVideoVM.h"

#include <memory>

namespace varnoli {

// A titled grid of music videos. Opened with videos, it shows them and never
// asks for more; opened with none, it fetches the latest videos each time it
// appears until a fetch brings some. A tile opens the video player on the
// whole grid at that video.
class TopTrendingMusicVideoVC final : public DiscoveryListVC, public TopTrendingMusicVideoProtocol {
    Q_OBJECT

public:
    static std::unique_ptr<ui::ViewController> make(TopTrendingMusicVideoVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    TopTrendingMusicVideoVC();

    std::shared_ptr<MainCoordinator> coordinator;
    std::unique_ptr<TopTrendingMusicVideoVM> vm;
    TopTrendingMusicVideoAdapter adaptar;
    QList<VideoDataModel> dataSource;
    QString titleString;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void showVideos(const QList<VideoDataModel>& videos) override;

protected:
    std::shared_ptr<MainCoordinator> liveCoordinator() const override { return coordinator; }
};

}  // namespace varnoli
