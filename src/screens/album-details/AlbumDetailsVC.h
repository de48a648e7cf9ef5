#pragma once

#include "coordinator/ScreenValues.h"
#include "core/RootModel.h"
#include "platform/NotificationCenter.h"
#include "screens/album-details/AlbumDetailsAdapter.h"
#include "screens/album-details/AlbumDetailsVM.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace varnoli {

class BackSearchBar;
class DetailSongActions;
class MainCoordinator;

namespace ui {
class CollectionView;
}

// The page of an album, a curated playlist or a single track: its header,
// its songs and the artist's other albums. Plays, favourites and shares the
// item, and offers each song's menu and caller tune.
class AlbumDetailsVC : public ui::ViewController,
                       public AlbumDetailsProtocol,
                       public AlbumDetailsAdapterProtocol {
    Q_OBJECT

public:
    AlbumDetailsVC(AlbumDetailsVCValues values, std::shared_ptr<MainCoordinator> coordinator);
    ~AlbumDetailsVC() override;

    std::shared_ptr<MainCoordinator> coordinator;
    QPointer<BackSearchBar> navBar;
    QPointer<ui::CollectionView> collectionView;
    std::unique_ptr<AlbumDetailsVM> vm;
    std::unique_ptr<AlbumDetailsAdapter> adapter;
    // Present from the route on.
    AlbumDataModel albumData;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void onBackPressed();
    void onSearchPressed();

    void showSongs(const QList<SongDataModel>& songs) override;
    // The artist's albums, as an AlbumResponse.
    void onSuccess(const std::any& value) override;
    void onFailed(const QString& error) override;

    void didTapPlay() override;
    bool didTapFavourite() override;
    void didTapShare(const AlbumDataModel& content) override;
    void didTapMore(const SongDataModel& song) override;
    void didTapRBT(const std::optional<SongDataModel>& song) override;
    void didSelectSong(int at) override;
    void didSelectAlbum(const AlbumDataModel& album) override;

private:
    RootModel root() const { return RootModel{albumData.contentID, albumData.contentType}; }

    std::unique_ptr<DetailSongActions> actions_;
    std::optional<platform::NotificationCenter::Token> playingSongObserver_;
};

}  // namespace varnoli
