#pragma once

#include "common/MoreMenuDelegate.h"
#include "coordinator/ScreenValues.h"
#include "screens/music-video-player/MusicVideoPlayerAdapter.h"
#include "screens/music-video-player/MusicVideoPlayerVM.h"
#include "screens/music-video-player/MusicVideoTopViewProtocol.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace varnoli {

class BackSearchBar;
class MainCoordinator;
class MusicVideoTopView;

namespace ui {
class CollectionView;
}

// Plays one video of a list in its header and lists them all below; owns
// what the header's options and the rows' menus do: favourites, watch
// later, share, downloads and the history of finished videos. A list that
// holds no video at `index` opens with nothing playing.
class MusicVideoPlayerVC : public ui::ViewController,
                           public MoreMenuDelegate,
                           public MusicVideoPlayerVMProtocol,
                           public MusicVideoTopViewProtocol,
                           public MusicVideoPlayerAdapterProtocol {
    Q_OBJECT

public:
    MusicVideoPlayerVC(MusicVideoPlayerVCValues values, std::shared_ptr<MainCoordinator> opener);
    ~MusicVideoPlayerVC() override;

    static std::unique_ptr<ui::ViewController> make(MusicVideoPlayerVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    std::shared_ptr<MainCoordinator> coordinator;
    QPointer<BackSearchBar> navBar;
    QPointer<MusicVideoTopView> topView;
    QPointer<ui::CollectionView> collectionView;
    std::unique_ptr<MusicVideoPlayerAdapter> adapter;
    std::unique_ptr<MusicVideoPlayerVM> vm;
    // The position of the playing video in `videos`.
    qint64 index = 0;
    const QList<VideoDataModel> videos;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void onBackPressed();
    void onSearchPressed();

    void didSelectVideo(int at) override;
    void openMoreMenu(const VideoDataModel& video) override;

    void onOfflineDownload(const AnyContent& content) override;
    void onRemoveDownload(const AnyContent& content) override;
    void onAddFavourite(const AnyContent& content) override;
    void onRemoveFavourite(const AnyContent& content) override;
    void onAddWatchLater(const AnyContent& content) override;
    void onRemoveWatchLater(const AnyContent& content) override;

    void addToFavourite(const VideoDataModel& video) override;
    void removeFromFavourite(const VideoDataModel& video) override;
    void addToWatchLater(const VideoDataModel& video) override;
    void removeFromWatchLater(const VideoDataModel& video) override;
    void shareVideo(const VideoDataModel& video) override;
    void downloadVideo(const VideoDataModel& video) override;
    void downloadCancelled() override;
    void videoFinished(const VideoDataModel& video, double seconds) override;

    void videoDownloadStarted() override;
    void videoDownloadFinished() override;
    void videoDownloadRefused(const QString& message) override;

private:
    // Lays the screen's views out again at once.
    void relayout();
    // `index` when it names a video of the list.
    std::optional<int> playingRow() const;
    void selectPlayingRow(bool animated, ui::ScrollPosition position);
    void reloadPlayingRow();
    void changeFavourite(const VideoDataModel& video, bool favourite);
    void changeWatchLater(const VideoDataModel& video, bool saved);
    // Toasts the not-signed-in text when no user is.
    bool checkSignedIn();
    void toast(const QString& text);
};

}  // namespace varnoli
