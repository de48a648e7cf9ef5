#pragma once

#include "models/ContentType.h"
#include "models/SongDataModel.h"

#include <QList>

#include <optional>

namespace varnoli {

// The favourites screen's reads of the store.
class FavouriteContentVM {
public:
    // The favourites under a type chip: every favourite for `unknown` (the
    // "All" chip), else those of the chip's type. Nothing when the read fails.
    std::optional<QList<SongDataModel>> favourites(ContentType chip) const;
};

}  // namespace varnoli
