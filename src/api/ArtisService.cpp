/*
 * Builds the artist screens' requests on the content API, plus a biography fetch from a separate
 * artist-information service whose base URL and key come from ServiceConfig. Most calls
 * percent-encode their id and pass the reply through sendPair with a urlFailure text of their own.
 * getArtistPlaylist and getArtistBio reshape the reply in a wrapping completion before the caller
 * sees it. Only getPopularArtist consults the shared URL cache, and when it finds a reply there it
 * decodes and completes synchronously instead of going through send().
 */
#include "api/ArtisService.h"

#include "core/Log.h"
#include "models/catalogue/ArtistSummaryModel.h"
#include "platform/ServiceConfig.h"
#include "platform/UrlCache.h"

namespace varnoli {

namespace {

using platform::percentEncodedQueryValue;

// The artist-information service ends every summary with a link to its own
// pages; the screens show the text without it.
constexpr QLatin1String kServiceLinkMarker("<a href=\"https://artistinfo.example/music");

// Cuts the summary at the first occurrence of the marker and trims the whitespace left before it.
// A summary without the marker comes back untouched, not even trimmed. One that starts with the
// marker becomes empty, which getArtistBio reports as no biography.
QString withoutServiceLink(QString summary) {
    const qsizetype link = summary.indexOf(kServiceLinkMarker);
    if (link < 0) {
        return summary;
    }
    summary.truncate(link);
    return summary.trimmed();
}

// Empties the shared URL cache, then looks `url` up all the same: another
// thread may have stored a reply in between.
std::optional<platform::HttpReply> storedAfterEmptyingCache(const QUrl& url) {
    platform::UrlCache& cache = platform::UrlCache::shared();
    cache.removeAllCachedResponses();
    return cache.cachedResponse(url);
}

}  // namespace

void APIServiceCore::ArtisService::getPopularArtist(PairCompletion<PopularArtistResponse> complete,
                                                    const QObject* context) {
    const QString urlText = baseURL() + QStringLiteral("/artist/getpopularartist");
    const std::optional<QUrl> url = platform::makeUrl(urlText);
    // A URL text that makes no URL skips the cache and goes to sendPair, which then fails with the
    // default unmade-URL description, since no urlFailure is set.
    const std::optional<platform::HttpReply> cached = url ? storedAfterEmptyingCache(*url) : std::nullopt;
    if (!cached) {
        sendPair<PopularArtistResponse>({.urlText = urlText}, std::move(complete), context);
        return;
    }
    // A stored reply that does not decode fails as a fetched one would.
    auto decoded = json::decode<PopularArtistResponse>(cached->body);
    if (decoded) {
        // This runs on the calling thread before getPopularArtist returns, and the context is not
        // consulted on this path.
        complete(std::move(*decoded), std::nullopt);
    } else {
        complete(std::nullopt, decoded.error().description());
    }
    // Logged only on the cached path, after the completion has already run.
    log(LogLevel::info, QStringLiteral("Cached data"));
}

void APIServiceCore::ArtisService::getArtistContent(const QString& id,
                                                    PairCompletion<ArtistSongResponse> complete,
                                                    const QObject* context) {
    // A URL that cannot be made reports "Url make failed" instead of the default description.
    sendPair<ArtistSongResponse>(
        {.urlText = baseURL() + QStringLiteral("/Artist/GetArtistContent?id=") + percentEncodedQueryValue(id),
         .urlFailure = QStringLiteral("Url make failed")},
        std::move(complete), context);
}

void APIServiceCore::ArtisService::getArtistAlbums(const QString& id, PairCompletion<AlbumResponse> complete,
                                                   const QObject* context) {
    sendPair<AlbumResponse>({.urlText = baseURL() + QStringLiteral("/Artist/ArtistAlbumsbyidtype?id=") +
                                        percentEncodedQueryValue(id) + QStringLiteral("&&type=r"),
                             .urlFailure = QStringLiteral("url make failed")},
                            std::move(complete), context);
}

void APIServiceCore::ArtisService::getArtistPlaylist(const QString& id,
                                                     PairCompletion<ArtistBanarResponse> complete,
                                                     const QObject* context) {
    sendPair<ArtistBanarResponse>(
        {.urlText = baseURL() + QStringLiteral("/Artist/ArtistPlayList?id=") + percentEncodedQueryValue(id),
         .urlFailure = QStringLiteral("url make failed")},
        [complete = std::move(complete)](std::optional<ArtistBanarResponse> reply,
                                         std::optional<QString> error) {
            // An empty playListID becomes a completion with both arguments empty, so callers must
            // read (nullopt, nullopt) as no playlist, not as a failure. A failed request passes
            // its error through unchanged.
            if (reply && reply->playListID.isEmpty()) {
                complete(std::nullopt, std::nullopt);
                return;
            }
            complete(std::move(reply), std::move(error));
        },
        context);
}

void APIServiceCore::ArtisService::getArtistBio(const QString& name, PairCompletion<QString> complete,
                                                const QObject* context) {
    // Read once, so the base URL and the API key come from the same configuration.
    const platform::ServiceConfig config = platform::ServiceConfig::current();
    // An outside service: it gets none of the library's headers, the session token least of all.
    Endpoint endpoint{
        .urlText = config.artistInfoBaseUrl + QStringLiteral("?method=artist.getinfo&artist=") +
                   percentEncodedQueryValue(name) + QStringLiteral("&api_key=") + config.artistInfoApiKey +
                   QStringLiteral("&&format=json"),
        .headers = {},
        .urlFailure = QStringLiteral("URl make failed"),
    };
    // Decoded as ArtistSummaryModel, then narrowed to the biography summary text alone.
    sendPair<ArtistSummaryModel>(
        std::move(endpoint),
        [complete = std::move(complete)](std::optional<ArtistSummaryModel> reply,
                                         std::optional<QString> error) {
            // A transport or decoding failure passes its description through. Only a decoded reply
            // goes on to the link stripping.
            if (!reply) {
                complete(std::nullopt, std::move(error));
                return;
            }
            QString biography = withoutServiceLink(std::move(reply->artist.bio.summary));
            // Empty here covers both an empty summary and one that held only the service link.
            if (biography.isEmpty()) {
                complete(std::nullopt, QStringLiteral("No Biography found"));
            } else {
                complete(std::move(biography), std::nullopt);
            }
        },
        context);
}

}  // namespace varnoli
