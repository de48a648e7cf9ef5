/*
 * Converts a favourite into a stored song, taking the artist from "artist" when artistname is
 * unusable.
 */
#include "models/feature/FavouriteFetchResponse.h"

namespace varnoli {

SongDataModel FavouriteResponseModel::toSongDataModel() const {
    SongDataModel song = SongDataModel::fromContent(*this);
    const auto nonEmpty = [](const std::optional<QString>& text) { return text && !text->isEmpty(); };
    // Example: artistname absent and artist "X" gives "X". With artistname "" and artist "", the
    // result from fromContent is kept.
    if (!nonEmpty(artistname) && nonEmpty(artist)) {
        song.artistname = artist;
    }
    return song;
}

}  // namespace varnoli
