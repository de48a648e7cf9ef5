#pragma once

#include "models/AlbumDataModel.h"
#include "models/ArtistDataModel.h"
#include "models/SongDataModel.h"
#include "models/VideoDataModel.h"
#include "models/catalogue/SearchResponse.h"

#include <QList>

namespace varnoli {

// A search hit as the item of its result row. Hits name their artist in
// `artist`; the item models' own artist name is preferred when a hit has one.
ArtistDataModel artistOfHit(const SearchContent& hit);
AlbumDataModel albumOfHit(const SearchContent& hit);
SongDataModel songOfHit(const SearchContent& hit);
VideoDataModel videoOfHit(const SearchContent& hit);

// Each hit converted, in order.
template <class Item>
QList<Item> itemsOfHits(const QList<SearchContent>& hits, Item (*convert)(const SearchContent&)) {
    QList<Item> items;
    items.reserve(hits.size());
    for (const SearchContent& hit : hits) {
        items << convert(hit);
    }
    return items;
}

// The sections of `data` that hold hits, in the reply's fixed section order.
QList<SearchModel> sectionsWithHits(const SearchData& data);

}  // namespace varnoli
