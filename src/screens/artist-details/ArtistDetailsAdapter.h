#pragma once

#include "base/WeakRef.h"
#include "common/detail-page/DetailRows.h"
#include "models/AlbumDataModel.h"
#include "models/ArtistDataModel.h"
#include "models/SongDataModel.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace varnoli {

// What the artist page's list tells its page, besides its header and rows.
class ArtistDetailsAdapterProtocol : public virtual DetailPageOwner {
public:
    virtual void playSong(const QList<SongDataModel>& songs, int index) = 0;
    virtual void openArtist(const ArtistDataModel& artist) = 0;
};

// The artist page's list: header, biography, banner, songs, albums and
// other artists, in six fixed sections; a section without its data has no
// item. The other artists are shown in a random order.
class ArtistDetailsAdapter : public DetailList {
public:
    enum Section { header = 0, biography = 1, banner = 2, songs = 3, albums = 4, youMayLike = 5 };

    ArtistDetailsAdapter(ArtistDetailsAdapterProtocol* owner, ArtistDataModel artist,
                         QList<ArtistDataModel> otherArtists, ui::CollectionView* collection);

    WeakRef<ArtistDetailsAdapterProtocol> delegate;
    QList<SongDataModel> dataSource;
    const ArtistDataModel topSectionData;
    std::optional<QString> biographyData;
    std::optional<AlbumDataModel> bannerData;
    QList<AlbumDataModel> albumByArtistData;
    const QList<ArtistDataModel> youMightLikeData;
    QPointer<ui::CollectionView> collectionView;
    bool isBioGraphySelect = false;

    // Shows the songs and the header's play state for them.
    void setSongs(const QList<SongDataModel>& songList);

    int numberOfSections(ui::CollectionView& collection) override;
    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<ui::EdgeInsets> insetForSection(ui::CollectionView& collection, int section) override;
    std::optional<QSizeF> referenceSizeForFooter(ui::CollectionView& collection, int section) override;
    bool shouldSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

private:
    double biographyHeight() const;
    void toggleBiography(class BiographyCell* cell);
    ui::CollectionViewCell* biographyCell(ui::CollectionView& collection, const ui::IndexPath& path);
    ui::CollectionViewCell* youMayLikeCell(ui::CollectionView& collection, const ui::IndexPath& path);
};

}  // namespace varnoli
