#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

namespace varnoli {
class MainCoordinator;
class PodcastAudioVC;
namespace ui {
class NavigationController;
class TabBarController;
}  // namespace ui
}  // namespace varnoli

// The tour's podcast pages: an episode opened by its content code, with its
// tracks, and a show whose other episodes fill the strip under its tracks.
// Each action pairs with a check that it has finished.
class PodcastPageTourSteps : public QObject {
public:
    PodcastPageTourSteps(varnoli::ui::NavigationController* navigation, varnoli::ui::TabBarController* tabs);
    ~PodcastPageTourSteps() override;

    // The episode page on top with its header artwork and track rows.
    bool episodeShown() const;
    void openShow();
    // The show page on top with its first episode's header and tracks.
    bool showShown() const;
    void scrollToMoreEpisodes();
    // The strip's first tile shows its picture.
    bool moreEpisodesShown() const;

private:
    varnoli::PodcastAudioVC* topPage() const;

    QPointer<varnoli::ui::NavigationController> navigation_;
    std::shared_ptr<varnoli::MainCoordinator> coordinator_;
};
