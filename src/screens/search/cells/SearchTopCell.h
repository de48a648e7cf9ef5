#pragma once

#include "models/ArtistDataModel.h"
#include "ui/CollectionView.h"
#include "ui/CollectionViewCell.h"

#include <QList>

#include <functional>
#include <optional>

namespace varnoli {

namespace ui {
class Label;
}

// What a top-search chip stands for. The featured cases carry their artist.
struct TopSearchType {
    enum Case { FeaturedOne, FeaturedTwo, FeaturedThree, Artist, Album, Video, Playlist };

    Case kind;
    std::optional<ArtistDataModel> artist;
};

struct TopSearchModel {
    QString name;
    TopSearchType type;
};

// The strip of top-search chips: two browsing lists and the three featured
// artists, shortest name first. A tap only reports the chip's type.
class SearchTopCell : public ui::CollectionViewCell,
                      public ui::CollectionViewDataSource,
                      public ui::CollectionViewDelegate {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("SearchTopCell");
    static constexpr double kChipHeight = 32;

    SearchTopCell();

    void awakeFromNib() override;

    ui::CollectionView* collectionView;
    ui::Label* titleLabel;
    QList<TopSearchModel> dataSource;
    std::function<void(const TopSearchType& type)> onSearchPressed = [](const TopSearchType&) {};

    int numberOfItems(ui::CollectionView&, int) override { return int(dataSource.size()); }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView&, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView&, const ui::IndexPath& path) override {
        onSearchPressed(dataSource.at(path.item).type);
    }

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
