/*
 * Maps each download's content type to the row kind the shared library list adapter shows.
 */
#include "screens/my-download/MyDownloadAdapter.h"

#include "models/ContentType.h"

namespace varnoli {

LibraryRow MyDownloadAdapter::rowFor(const SongDataModel& item) const {
    // Songs and podcasts share the song row; any other unknown type gets the empty cell.
    switch (ContentType(item.contentType)) {
        case ContentType::s:
        case ContentType::podcast:
            return LibraryRow::song;
        case ContentType::v:
            return LibraryRow::video;
        default:
            return LibraryRow::empty;
    }
}

}  // namespace varnoli
