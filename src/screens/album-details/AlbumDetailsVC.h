#pragma once

#include "common/detail-page/DetailPageVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/album-details/AlbumDetailsAdapter.h"
#include "screens/album-details/AlbumDetailsVM.h"

#include <memory>

namespace varnoli {

// The page of an album, a curated playlist or a single track: its header,
// its songs and the artist's other albums. Plays, favourites and shares the
// item, and offers each song's menu and caller tune.
class AlbumDetailsVC : public DetailPageVC, public AlbumDetailsProtocol, public AlbumDetailsAdapterProtocol {
    Q_OBJECT

public:
    AlbumDetailsVC(AlbumDetailsVCValues values, std::shared_ptr<MainCoordinator> coordinator);
    ~AlbumDetailsVC() override;

    std::unique_ptr<AlbumDetailsVM> vm;
    std::unique_ptr<AlbumDetailsAdapter> adapter;
    // Present from the route on.
    AlbumDataModel albumData;

    void viewDidLoad() override;

    void showSongs(const QList<SongDataModel>& songs) override;
    // The artist's albums, as an AlbumResponse.
    void onSuccess(const std::any& value) override;
    void onFailed(const QString& error) override;

    void playFromHeader() override;
    bool toggleFavourite() override;
    void shareContent() override;
    void didSelectSong(int at) override;

protected:
    RootModel playerRoot() const override;
    QList<SongDataModel> songs() const override;
    int songSection() const override { return AlbumDetailsAdapter::songs; }
};

}  // namespace varnoli
