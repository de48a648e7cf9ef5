#pragma once

#include "models/AlbumDataModel.h"
#include "models/SongDataModel.h"
#include "ui/CollectionView.h"

#include <QList>

#include <functional>
#include <optional>

namespace varnoli {

class ArtistAlbumCell;
class SongsCell;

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

// A detail page's song row for `song`: the more button hands over that song,
// the caller-tune button the one the row reports.
void fillSongRow(SongsCell& cell, const SongDataModel& song, std::function<void(const SongDataModel&)> onMore,
                 std::function<void(const std::optional<SongDataModel>&)> onCallerTune);

// A detail page's row of album tiles; a tapped tile hands over its album.
void fillAlbumsRow(ArtistAlbumCell& cell, const QList<AlbumDataModel>& albums,
                   std::function<void(const AlbumDataModel&)> onAlbum);

}  // namespace varnoli
