#pragma once

#include "base/WeakRef.h"
#include "models/AlbumDataModel.h"
#include "models/SongDataModel.h"
#include "ui/CollectionView.h"
#include "ui/CollectionViewDataSource.h"
#include "ui/CollectionViewDelegate.h"

#include <QList>

#include <optional>

namespace varnoli {

class AlbumTopCell;
class ArtistAlbumCell;
class SongsCell;

// What the header and the rows of a detail page tell it.
class DetailPageOwner : public virtual WeakTarget {
public:
    // The header's play button.
    virtual void playFromHeader() = 0;
    // The header's favourite button; the content's state after the press.
    virtual bool toggleFavourite() = 0;
    virtual void shareContent() = 0;
    virtual void openMoreMenu(const SongDataModel& song) = 0;
    virtual void openCallerTune(const std::optional<SongDataModel>& song) = 0;
    virtual void openAlbum(const AlbumDataModel& album) = 0;
};

// What the detail pages' lists share: 12 points between items in every
// section, and the common footer as the only supplementary view.
class DetailList : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    // Items are as wide as the screen less the list's side insets.
    static constexpr double kSideInsets = 32;
    static constexpr double kSongHeight = 64;
    static constexpr double kAlbumsRowHeight = 212;
    static constexpr double kFooterHeight = 20;

    ui::CollectionReusableView* viewForSupplementaryElement(ui::CollectionView& collection,
                                                            ui::SupplementaryKind kind,
                                                            const ui::IndexPath& path) override;
    std::optional<double> minimumLineSpacing(ui::CollectionView& collection, int section) override;
    std::optional<double> minimumInteritemSpacing(ui::CollectionView& collection, int section) override;
};

// The cell registered under `identifier`; any other is a wiring fault that
// stops the library.
template <class Cell>
Cell* dequeueCell(ui::CollectionView& collection, const QString& identifier, const ui::IndexPath& path) {
    auto* cell = collection.dequeueReusableCell<Cell>(identifier, path);
    if (cell == nullptr) {
        qFatal("Varnoli_ZR: no %s under \"%s\"", Cell::staticMetaObject.className(),
               qUtf8Printable(identifier));
    }
    return cell;
}

// The header's buttons, reaching the page while it lives.
void wireHeader(AlbumTopCell& cell, WeakRef<DetailPageOwner> page);
// A song row for `song`: the more button hands over that song, the
// caller-tune button the one the row reports.
void fillSongRow(SongsCell& cell, const SongDataModel& song, WeakRef<DetailPageOwner> page);
// A row of album tiles; a tapped tile hands over its album.
void fillAlbumsRow(ArtistAlbumCell& cell, const QList<AlbumDataModel>& albums, WeakRef<DetailPageOwner> page);

}  // namespace varnoli
