#pragma once

#include "common/detail-page/DetailPageVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/podcast-audio/PodcastAudioAdapter.h"
#include "screens/podcast-audio/PodcastAudioVM.h"

#include <memory>

namespace varnoli {

// The page of a podcast show or of one episode: the episode's header, its
// about text, its tracks and the show's other episodes. Plays the tracks,
// marks the first as a favourite, offers each track's menu (download and
// favourite) and reloads itself with a tapped episode.
class PodcastAudioVC : public DetailPageVC, public PodcastAudioVMProtocol, public PodcastAudioProtocol {
    Q_OBJECT

public:
    PodcastAudioVC(PodcastAudioVCValues values, std::shared_ptr<MainCoordinator> coordinator);
    ~PodcastAudioVC() override;

    std::unique_ptr<PodcastAudioVM> vm;
    std::unique_ptr<PodcastAudioAdapter> adapter;
    // The episode the page stands for: the route's, then the reply's or the
    // one tapped.
    EpisodeModel episode;
    // The page asks for the whole show rather than the one episode.
    const bool isShow;

    void viewDidLoad() override;

    // A PodcastAudioResponse.
    void onSuccess(const std::any& value) override;
    void onFailed(const QString& error) override;

    void playFromHeader() override;
    bool toggleFavourite() override;
    // The episode header offers no share button.
    void shareContent() override {}
    void selectEpisode(const EpisodeModel& tapped) override;
    void playTrack(const QList<SongDataModel>& songs, int index) override;

protected:
    RootModel playerRoot() const override;
    QList<SongDataModel> songs() const override;
    int songSection() const override { return PodcastAudioAdapter::tracks; }
};

}  // namespace varnoli
