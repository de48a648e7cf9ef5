/*
 * Turns raw search hits into the item models the result rows show, and picks out the reply's
 * sections that are worth a row.
 */
#include "screens/search/SearchHits.h"

namespace varnoli {

ArtistDataModel artistOfHit(const SearchContent& hit) {
    ArtistDataModel artist;
    artist.contentType = hit.contentType;
    artist.contentID = hit.contentID;
    // A hit without an artist id uses its content id as the artist id.
    artist.artistID = hit.artistID.value_or(hit.contentID);
    artist.artistName = hit.artistname ? hit.artistname : hit.artist;
    artist.image = hit.image;
    return artist;
}

// An album hit without its own album identifier is the album itself.
AlbumDataModel albumOfHit(const SearchContent& hit) {
    AlbumDataModel album;
    // A missing play address, artist name or artist id becomes an empty string rather than staying
    // absent.
    album.playURL = hit.playURL.value_or(QString());
    album.duration = hit.duration;
    album.contentID = hit.contentID;
    album.image = hit.image;
    album.title = hit.title;
    album.contentType = hit.contentType;
    album.artistname = hit.artistname.value_or(hit.artist.value_or(QString()));
    album.albumID = hit.albumID.value_or(hit.contentID);
    album.artistID = hit.artistID.value_or(QString());
    return album;
}

SongDataModel songOfHit(const SearchContent& hit) {
    SongDataModel song = SongDataModel::fromContent(hit);
    // Overrides whatever artist name fromContent set, preferring artistname over artist.
    song.artistname = hit.artistname ? hit.artistname : hit.artist;
    return song;
}

VideoDataModel videoOfHit(const SearchContent& hit) {
    VideoDataModel video = VideoDataModel::fromContent(hit);
    video.artist = hit.artistname ? hit.artistname : hit.artist;
    return video;
}

QList<SearchModel> sectionsWithHits(const SearchData& data) {
    QList<SearchModel> shown;
    for (const std::optional<SearchModel>& section : data.sections()) {
        // Drops absent sections, sections with no data list and sections whose list is empty; the
        // rest keep their order.
        if (section && section->data && !section->data->isEmpty()) {
            shown << *section;
        }
    }
    return shown;
}

}  // namespace varnoli
