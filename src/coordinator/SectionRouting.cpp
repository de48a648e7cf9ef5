// A home section opens the list screen that fits its content kind.
#include "coordinator/MainCoordinator.h"
#include "core/Log.h"
#include "models/ContentType.h"
#include "models/feature/HomeResponse.h"

#include <algorithm>
#include <iterator>

namespace varnoli {

namespace {

// Maps each item through convert into a new list whose element type is whatever convert returns. A
// member function pointer such as &PatchModel::toArtistDataModel works because ranges::transform
// invokes it through std::invoke.
template <class Item, class Convert>
auto convertAll(const QList<Item>& items, Convert convert) {
    QList<std::invoke_result_t<Convert, const Item&>> converted;
    std::ranges::transform(items, std::back_inserter(converted), convert);
    return converted;
}

}  // namespace

void MainCoordinator::gotoPatchDetails(const Patch& with) {
    // Each content kind picks a route. Artist and video sections convert their items first, while
    // playlists, albums and songs pass the raw items.
    switch (ContentType(with.contentType)) {
        case ContentType::a:
            log(LogLevel::info, QStringLiteral("Artist"));
            // A list is always passed, so the artist screen gets a data source rather than loading
            // its own.
            gotoPopularArtistBrand(with.name, convertAll(with.data, &PatchModel::toArtistDataModel));
            break;
        case ContentType::p:
            log(LogLevel::info, QStringLiteral("Playlist"));
            gotoPlaylist(with.name, with.data);
            break;
        case ContentType::r:
            log(LogLevel::info, QStringLiteral("Album"));
            gotoPopularAlbumTopTrending(with.name, with.data);
            break;
        case ContentType::s:
            // Songs use the album list screen.
            log(LogLevel::info, QStringLiteral("Songs"));
            gotoPopularAlbumTopTrending(with.name, with.data);
            break;
        case ContentType::podcast:
            log(LogLevel::info, QStringLiteral("Podcast"));
            gotoPodcastHome();
            break;
        // Opens the podcast home like podcast, but without a log line.
        case ContentType::ps:
            gotoPodcastHome();
            break;
        case ContentType::v:
            gotoTopTrendingMusicVideo(with.name, convertAll(with.data, &PatchModel::toVideoDataModel));
            break;
        // These kinds open nothing.
        case ContentType::videoPodcast:
        case ContentType::pe:
        case ContentType::pt:
        case ContentType::banner:
        case ContentType::unknown:
            break;
    }
}

}  // namespace varnoli
