#include "api/ArtisService.h"

#include "api/SendPairOrReport.h"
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

QString withoutServiceLink(QString summary) {
    const qsizetype link = summary.indexOf(kServiceLinkMarker);
    if (link < 0) {
        return summary;
    }
    summary.truncate(link);
    return summary.trimmed();
}

}  // namespace

void APIServiceCore::ArtisService::getPopularArtist(PairCompletion<PopularArtistResponse> complete) {
    const QString urlText = baseURL() + QStringLiteral("/artist/getpopularartist");
    const std::optional<QUrl> url = platform::makeUrl(urlText);
    if (!url) {
        return;
    }
    platform::UrlCache& cache = platform::UrlCache::shared();
    cache.removeAllCachedResponses();
    if (const std::optional<platform::HttpReply> cached = cache.cachedResponse(*url)) {
        auto decoded = json::decode<PopularArtistResponse>(cached->body);
        complete(decoded ? std::optional(std::move(*decoded)) : std::nullopt, std::nullopt);
        log(LogLevel::info, QStringLiteral("Cached data"));
        return;
    }
    sendPair<PopularArtistResponse>({.urlText = urlText}, std::move(complete));
}

void APIServiceCore::ArtisService::getArtistContent(const QString& id,
                                                    PairCompletion<ArtistSongResponse> complete) {
    sendPairOrReport<ArtistSongResponse>(
        {.urlText =
             baseURL() + QStringLiteral("/Artist/GetArtistContent?id=") + percentEncodedQueryValue(id)},
        std::move(complete), QStringLiteral("Url make failed"));
}

void APIServiceCore::ArtisService::getArtistAlbums(const QString& id,
                                                   PairCompletion<AlbumResponse> complete) {
    sendPairOrReport<AlbumResponse>(
        {.urlText = baseURL() + QStringLiteral("/Artist/ArtistAlbumsbyidtype?id=") +
                    percentEncodedQueryValue(id) + QStringLiteral("&&type=r")},
        std::move(complete), QStringLiteral("url make failed"));
}

void APIServiceCore::ArtisService::getArtistPlaylist(const QString& id,
                                                     PairCompletion<ArtistBanarResponse> complete) {
    sendPairOrReport<ArtistBanarResponse>(
        {.urlText = baseURL() + QStringLiteral("/Artist/ArtistPlayList?id=") + percentEncodedQueryValue(id)},
        [complete](std::optional<ArtistBanarResponse> reply, std::optional<QString> error) {
            if (reply && reply->playListID.isEmpty()) {
                complete(std::nullopt, std::nullopt);
                return;
            }
            complete(std::move(reply), std::move(error));
        },
        QStringLiteral("url make failed"));
}

void APIServiceCore::ArtisService::getArtistBio(const QString& name, PairCompletion<QString> complete) {
    const platform::ServiceConfig config = platform::ServiceConfig::current();
    // An outside service: it gets none of the library's headers, the session token least of all.
    Endpoint endpoint{
        .urlText = config.artistInfoBaseUrl + QStringLiteral("?method=artist.getinfo&artist=") +
                   percentEncodedQueryValue(name) + QStringLiteral("&api_key=") + config.artistInfoApiKey +
                   QStringLiteral("&&format=json"),
        .headers = {},
    };
    sendPairOrReport<ArtistSummaryModel>(
        std::move(endpoint),
        [complete](std::optional<ArtistSummaryModel> reply, std::optional<QString> error) {
            if (!reply) {
                complete(std::nullopt, std::move(error));
                return;
            }
            QString biography = withoutServiceLink(std::move(reply->artist.bio.summary));
            if (biography.isEmpty()) {
                complete(std::nullopt, QStringLiteral("No Biography found"));
            } else {
                complete(std::move(biography), std::nullopt);
            }
        },
        QStringLiteral("URl make failed"));
}

}  // namespace varnoli
