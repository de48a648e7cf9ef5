#pragma once

#include "common/MoreMenuModel.h"
#include "common/library-list/LibraryRows.h"
#include "models/SongDataModel.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <memory>

namespace varnoli {

class BackSearchBar;
class DetailSongActions;
class MainCoordinator;

namespace ui {
class CollectionView;
}

// What the downloads and favourites screens share: a back-and-search bar, a
// filter bar under it, the list of stored items and their more menu. After
// any change the menu makes (a download removed, started or finished, a
// favourite added or removed) the screen reads its list from the store again.
class LibraryListVC : public ui::ViewController, public virtual LibraryRowsOwner {
    Q_OBJECT

public:
    static constexpr double kFilterBarHeight = 44;

    ~LibraryListVC() override;

    std::shared_ptr<MainCoordinator> coordinator;
    QPointer<BackSearchBar> navBar;
    QPointer<ui::CollectionView> collectionView;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void onBackPressed();
    void onSearchPressed();
    void openMoreMenu(const SongDataModel& item) override;
    // Plays the item among the rows of its kind, or else opens its page.
    void openItem(const QList<SongDataModel>& rows, const SongDataModel& item) override;

protected:
    LibraryListVC(MenuFromType menuFrom, std::shared_ptr<MainCoordinator> coordinator);

    // The bar of filters, laid out under the title bar.
    virtual ui::View* makeFilterBar() = 0;
    // Reads the list of the chosen filter from the store again.
    virtual void reloadRows() = 0;
    // The page of an item that does not play from the list; none by default.
    virtual void openPage(const SongDataModel& /*item*/) {}

private:
    MenuFromType menuFrom_;
    QPointer<ui::View> filterBar_;
    std::unique_ptr<DetailSongActions> actions_;
};

}  // namespace varnoli
