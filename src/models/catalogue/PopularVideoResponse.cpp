/*
 * Converts a decoded video into the app's video item, copying most texts directly and choosing the
 * shown artist from two texts.
 */
#include "models/catalogue/PopularVideoResponse.h"

#include "models/DecimalText.h"

namespace varnoli {

VideoDataModel VideoModel::toVideoDataModel() const {
    VideoDataModel video;
    video.contentID = contentID;
    video.albumID = albumID;
    video.artistID = artistID;
    video.artistname = artist;
    video.albumName = albumName;
    video.image = image;
    video.title = title;
    video.contentType = contentType;
    video.duration = duration;
    // artistname always keeps the raw artist text. For example, an artist text of "123" parses as
    // a whole number, so the shown artist becomes fav; an artist text of "Some Name" does not
    // parse and is kept.
    video.artist = decimalInteger(artist) ? fav : artist;
    video.type = type;
    video.playURL = playURL;
    return video;
}

}  // namespace varnoli
