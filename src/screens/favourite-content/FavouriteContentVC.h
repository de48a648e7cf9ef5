#pragma once

#include "common/library-list/LibraryListVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/favourite-content/FavouriteContentAdapter.h"
#include "screens/favourite-content/FavouriteContentVM.h"

#include <QPointer>

#include <memory>

namespace varnoli {

// The user's favourites from the store, filtered by a row of type chips. A
// row plays its item or opens its page; its more menu removes a download,
// changes the favourite or opens the album or artist. After a favourite
// changes, the list shows the chosen chip's favourites afresh.
class FavouriteContentVC : public LibraryListVC, public FavouriteContentAdapterProtocol {
    Q_OBJECT

public:
    static constexpr double kChipInset = 16;

    static QString className() { return QStringLiteral("FavouriteContentVC"); }

    FavouriteContentVC(FavouriteContentVCValues values, std::shared_ptr<MainCoordinator> coordinator);
    ~FavouriteContentVC() override;

    QPointer<ui::CollectionView> headerCollectionView;
    std::unique_ptr<FavouriteContentVM> vm;
    std::unique_ptr<FavouriteContentAdapter> adapter;

    void viewDidLoad() override;

    void onHeaderSelected(ContentType type) override;

protected:
    ui::View* makeFilterBar() override;
    void reloadRows() override;
    // Artists, albums, playlists and podcast shows open their own page.
    void openPage(const SongDataModel& item) override;

private:
    void showFavourites(const QList<SongDataModel>& favourites);

    ContentType chosenChip_ = ContentType::unknown;
};

}  // namespace varnoli
