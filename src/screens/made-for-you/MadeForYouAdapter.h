#pragma once

#include "ui/CollectionView.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

namespace varnoli {

// Feeds both lists of the made-for-you screen: the row of filter chips and
// the song rows under it.
class MadeForYouAdapter final : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    // What a chip loads.
    enum class ChipType { Album, Artist, Songs };

    struct ChipModel {
        QString tittle;
        ChipType type;
    };

    explicit MadeForYouAdapter(ui::CollectionView* chipRow);

    QPointer<ui::CollectionView> chipCollectionView;
    QList<ChipModel> chipDataSource;
    // The rows the list shows until songs are loaded.
    QList<QString> dataSource;
    std::function<void(const ui::IndexPath&, const std::optional<QString>&)> didSelectItemAt =
        [](const ui::IndexPath&, const std::optional<QString>&) {};
    std::function<void(const ui::IndexPath&, const ChipModel&)> didSelectChipItemAt = [](const ui::IndexPath&,
                                                                                         const ChipModel&) {};

    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

private:
    bool isChipRow(const ui::CollectionView& collection) const { return &collection == chipCollectionView; }
};

}  // namespace varnoli
