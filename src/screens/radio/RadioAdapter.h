/*
 * Declares the radio list's data source and delegate, plus the callback the list makes to its
 * screen when a station is tapped.
 */
#pragma once

#include "base/WeakRef.h"
#include "models/SongDataModel.h"
#include "ui/CollectionViewDataSource.h"
#include "ui/CollectionViewDelegate.h"

#include <QList>

namespace varnoli {

// What the radio list tells its screen.
class RadioAdapterProtocol : public virtual WeakTarget {
public:
    // Called only with a station that is in the adapter's current list.
    virtual void didSelectStation(const SongDataModel& station) = 0;
};

// The radio list: one full-width row per station.
class RadioAdapter : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    // The row class must be registered under this name before the list asks for rows.
    static inline const QString kCellIdentifier = QStringLiteral("RadioCell");

    // The owner is reached later through `delegate`, which is checked for null on each tap.
    explicit RadioAdapter(RadioAdapterProtocol* owner) : delegate(owner) {}

    WeakRef<RadioAdapterProtocol> delegate;
    QList<SongDataModel> dataSource;

    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
};

}  // namespace varnoli
