#pragma once

#include "models/SongDataModel.h"
#include "models/catalogue/PlaylistResponse.h"

#include <QList>

namespace varnoli {

// A radio station's tracks as the player takes them, in reply order; a
// track's artist name is its `artist`.
QList<SongDataModel> stationSongs(const QList<PlaylistSong>& tracks);

}  // namespace varnoli
