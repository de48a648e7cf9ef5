#pragma once

#include "base/WeakRef.h"
#include "models/SongDataModel.h"
#include "ui/CollectionViewDataSource.h"
#include "ui/CollectionViewDelegate.h"

#include <QList>
#include <QSizeF>

namespace varnoli {

class MainCoordinator;

// How the downloads and favourites lists show and open what the store holds.

// What a library list tells its screen.
class LibraryRowsOwner : public virtual WeakTarget {
public:
    virtual void openMoreMenu(const SongDataModel& item) = 0;
    // A tapped row, among the rows shown.
    virtual void openItem(const QList<SongDataModel>& rows, const SongDataModel& item) = 0;
};

// The look of one row: a song row, a video row, or an empty cell for an item
// the list cannot show.
enum class LibraryRow { song, video, empty };

// A list of stored items, one row each, as wide as the screen less the
// list's insets; a song row is 64 high, the others 72. A row's more button
// opens the menu of the item it was filled with. Rows and taps do nothing
// once the screen has gone.
class LibraryListAdapter : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    static void registerRows(ui::CollectionView& collection);

    WeakRef<LibraryRowsOwner> delegate;
    QList<SongDataModel> dataSource;

    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

protected:
    explicit LibraryListAdapter(LibraryRowsOwner* owner) : delegate(owner) {}

    virtual LibraryRow rowFor(const SongDataModel& item) const = 0;
};

// Plays `tapped` among the rows of its own kind, from the first row with its
// content id: songs and episodes in the music player, videos in the video
// player. False for any other item, and for an episode without a play URL.
bool playAmongRows(MainCoordinator& coordinator, const QList<SongDataModel>& rows,
                   const SongDataModel& tapped);

}  // namespace varnoli
