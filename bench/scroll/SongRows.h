#pragma once

#include "base/ServiceContext.h"
#include "common/SongsCell.h"
#include "database/CoreDataManager.h"

#include "StubProvider.h"

#include <QList>
#include <QTemporaryDir>

namespace varnoli::bench {

// The library's own song rows over 10,000 songs, half of them in a store of
// 5,000 download records that every row asks while it is configured, with
// artwork from the stub provider already in the image loader's memory, as
// after a first scroll through the list.
class SongRows {
public:
    using Cell = SongsCell;

    explicit SongRows(int count);

    void show(SongsCell& cell, int row) const { cell.configure(songs_[row]); }

private:
    QTemporaryDir folder_;
    // A store of this list's own, so each benchmark meets exactly 5,000 records.
    ScopedService<CoreDataManager> store_;
    stub::StubProvider provider_;
    QList<SongDataModel> songs_;
};

}  // namespace varnoli::bench
