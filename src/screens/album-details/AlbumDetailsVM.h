#pragma once

#include "base/WeakRef.h"
#include "core/SuccessErrorProtocol.h"
#include "models/AlbumDataModel.h"
#include "models/SongDataModel.h"

#include <QList>

namespace varnoli {

// What the album page's view model tells its page. `onSuccess` carries the
// artist's albums as an AlbumResponse; `onFailed` any failed load.
class AlbumDetailsProtocol : public SuccessErrorProtocol, public virtual WeakTarget {
public:
    // The page's songs, caller-tune marks set.
    virtual void showSongs(const QList<SongDataModel>& songs) = 0;
};

// The album, playlist or single-track page item as a song.
SongDataModel songFromAlbum(const AlbumDataModel& album);

// The album page's requests: the item's songs by its type, the caller-tune
// marks of those songs and the albums of the item's artist. Replies that
// arrive after the page has gone are still handled (the caller-tune check
// still goes out) but show nothing.
class AlbumDetailsVM {
public:
    AlbumDetailsVM(AlbumDetailsProtocol* presenter, AlbumDataModel content);

    WeakRef<AlbumDetailsProtocol> presenter;
    const AlbumDataModel content;

    // The songs of a playlist ("P") or an album ("R"), or the item itself as
    // its one song ("S"); no songs for any other type. Then the artist's
    // albums, when the item names an artist.
    void load() const;

    void fetchAlbumContent() const;
    void fetchPlaylistContent() const;
    void fetchArtistAlbums() const;
    // Marks the songs the caller-tune service has as tunes, then shows them;
    // a failed check shows them unmarked.
    void checkCallerTunes(QList<SongDataModel> songs) const;
};

}  // namespace varnoli
