#pragma once

#include "common/MoreMenuModel.h"
#include "common/detail-page/DetailRows.h"
#include "core/RootModel.h"
#include "models/SongDataModel.h"
#include "platform/NotificationCenter.h"
#include "ui/ViewController.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace varnoli {

class BackSearchBar;
class DetailSongActions;
class MainCoordinator;

namespace ui {
class CollectionView;
}

// What the album, artist, user-playlist and podcast pages share: a back-and-search bar over one
// list, the song rows' actions, playing the page's songs, and selecting the
// row of the song the player moves to while the page is on top.
class DetailPageVC : public ui::ViewController, public virtual DetailPageOwner {
    Q_OBJECT

public:
    ~DetailPageVC() override;

    std::shared_ptr<MainCoordinator> coordinator;
    QPointer<BackSearchBar> navBar;
    QPointer<ui::CollectionView> collectionView;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void onBackPressed();
    void onSearchPressed();

    void openMoreMenu(const SongDataModel& song) override;
    void openCallerTune(const std::optional<SongDataModel>& song) override;
    void openAlbum(const AlbumDataModel& album) override;

protected:
    DetailPageVC(MenuFromType menuFrom, std::shared_ptr<MainCoordinator> coordinator);

    // How the player names this page's content, the page's songs and the
    // section that lists them.
    virtual RootModel playerRoot() const = 0;
    virtual QList<SongDataModel> songs() const = 0;
    virtual int songSection() const = 0;

    // Toggles the player when it plays this page's content, or else plays
    // the page's songs from the first.
    void playFromStart();
    void playFrom(const QList<SongDataModel>& list, int index);
    // A failed load: logged and toasted.
    void showFailure(const QString& error);
    DetailSongActions& actions() { return *actions_; }
    // The actions of the page's songs; a page with actions of its own makes
    // them here. `reloadRows` redraws the list.
    virtual std::unique_ptr<DetailSongActions> makeSongActions(std::function<void()> reloadRows);
    // The bar's far button: search, unless the page puts its own action there.
    virtual void onBarButtonPressed() { onSearchPressed(); }

private:
    void stopFollowingPlayer();

    MenuFromType menuFrom_;
    std::unique_ptr<DetailSongActions> actions_;
    std::optional<platform::NotificationCenter::Token> playingSongObserver_;
};

}  // namespace varnoli
