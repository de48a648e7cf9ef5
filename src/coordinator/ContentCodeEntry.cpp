/*
 * Turns a parsed content code into one service request and turns the reply into a page opened on
 * the coordinator. Each kind picks its fetch call and an `Open` callback that builds the page's
 * model from the reply. The callback is wrapped by `onResult` for services that answer with
 * `std::expected`, or by `onPair` for those that answer with an optional reply and an optional
 * error text. The coordinator is looked up only when the reply arrives, and errors reach the host
 * only while it still exists. Artist failures go through the patch error channel, and all other
 * failures go through the rc channel.
 */
#include "coordinator/ContentCodeEntry.h"

#include <varnoli/VarnoliLogNotifier.h>

#include "api/AlbumService.h"
#include "api/ArtisService.h"
#include "api/PatchDetails.h"
#include "api/PlaylistService.h"
#include "api/PodcastAudio.h"
#include "api/Track.h"
#include "coordinator/ContentCode.h"
#include "coordinator/MainCoordinator.h"
#include "models/DecimalText.h"

#include <algorithm>

namespace varnoli {

namespace {

using Report = void (*)(VarnoliLogNotifier& host, const QString& error);

// The default error channel: `onResult` always uses it, and so do the podcast show, podcast
// episode and playlist requests through `onPair`.
void reportRc(VarnoliLogNotifier& host, const QString& error) {
    host.rcError(error);
}

// The artist road reports through the patch channel.
void reportPatch(VarnoliLogNotifier& host, const QString& error) {
    host.patchError(error);
}

// The host is held weakly, so an error that arrives after the host is gone is dropped without a
// report.
void tell(const ContentCodeRoute& route, Report report, const QString& error) {
    if (const auto host = route.host.lock()) {
        report(*host, error);
    }
}

template <class Reply>
using Open = std::function<void(MainCoordinator& coordinator, const Reply& reply)>;

// The coordinator is fetched from the route at reply time, not at request time, so a reply that
// arrives after the route yields no coordinator opens nothing.
template <class Reply>
void openOn(const ContentCodeRoute& route, const Open<Reply>& open, const Reply& reply) {
    if (const std::shared_ptr<MainCoordinator> coordinator = route.coordinator()) {
        open(*coordinator, reply);
    }
}

// A reply or the client's error; the error's description goes to the host.
template <class Reply>
APIServiceCore::ResultCompletion<Reply> onResult(ContentCodeRoute route, Open<Reply> open) {
    // The route and the callback are moved into the completion, because the completion outlives
    // this call and runs when the request finishes.
    return
        [route = std::move(route), open = std::move(open)](std::expected<Reply, platform::HttpError> result) {
            if (!result) {
                // Only the error's description text reaches the host, and always through
                // `rcError`.
                tell(route, reportRc, result.error().description);
                return;
            }
            openOn(route, open, *result);
        };
}

// A reply, an error text, both (the error wins) or neither (nothing happens).
template <class Reply>
APIServiceCore::PairCompletion<Reply> onPair(ContentCodeRoute route, Report report, Open<Reply> open) {
    return [route = std::move(route), report, open = std::move(open)](std::optional<Reply> reply,
                                                                      std::optional<QString> error) {
        // The error is checked first, so a reply that also carries an error text is reported and
        // not opened.
        if (error) {
            tell(route, report, *error);
        } else if (reply) {
            openOn(route, open, *reply);
        }
    };
}

// The requested episode from the show's list, or else the show standing in
// for an episode of the requested number.
EpisodeModel episodeOf(const PodcastModel& show, const QString& id) {
    // An identifier that `decimalInteger` cannot read skips the search and falls through to the
    // show.
    const std::optional<qint64> number = decimalInteger(id);
    if (number) {
        // Finds the first episode whose `id` equals the number, using `EpisodeModel::id` as the
        // projection.
        const auto found = std::ranges::find(show.episodeList, *number, &EpisodeModel::id);
        if (found != show.episodeList.end()) {
            return *found;
        }
    }
    // The show is converted into an episode model and takes the requested number, or 0 when the
    // identifier was not a number. So a missing episode 42 yields the show with id 42.
    EpisodeModel episode = EpisodeModel::fromPodcast(show);
    episode.id = number.value_or(0);
    return episode;
}

// A playlist opens on the album page. Its title is empty when the reply has no name, and the
// content ID is the code's identifier rather than anything from the reply.
AlbumDataModel playlistAlbum(const PlaylistResponse& playlist, const QString& id) {
    AlbumDataModel album;
    album.contentID = id;
    album.image = playlist.image;
    album.title = playlist.name.value_or(QString());
    album.contentType = playlist.type;
    return album;
}

ArtistDataModel artistOf(const ArtistSongResponse& reply, const QString& id) {
    ArtistDataModel artist;
    // The content type is fixed to "A", and the code's identifier serves as both `contentID` and
    // `artistID`.
    artist.contentType = QStringLiteral("A");
    artist.contentID = id;
    artist.artistID = id;
    artist.artistName = reply.name;
    artist.image = reply.image;
    return artist;
}

}  // namespace

void openContentCode(const ContentCode& code, ContentCodeRoute route) {
    using Kind = ContentCode::Kind;
    // A copy that the kind lambdas capture by value, so each one can still use it when its reply
    // arrives.
    const QString id = code.id;
    switch (code.kind) {
        case Kind::patch: {
            const Open<Patch> open = [](MainCoordinator& coordinator, const Patch& patch) {
                coordinator.gotoPatchDetails(patch);
            };
            // What a patch opens is left to `gotoPatchDetails`.
            APIServiceCore::PatchDetails::getPatchDetails(id, onResult(std::move(route), open));
            break;
        }
        case Kind::podcastShow: {
            const Open<PodcastAudioResponse> open = [](MainCoordinator& coordinator,
                                                       const PodcastAudioResponse& reply) {
                // `true` marks the page as a show. The episode path passes `false`.
                coordinator.gotoPodcastAudio(AlbumDataModel::fromPodcast(reply.data), true);
            };
            // The show is requested by its podcast type alone. The identifier is not sent, and for
            // this kind it reads as 0.
            APIServiceCore::PodcastAudio::getPodcast(code.podcastType,
                                                     onPair(std::move(route), reportRc, open));
            break;
        }
        case Kind::song: {
            const Open<TrackResponse> open = [id](MainCoordinator& coordinator, const TrackResponse& reply) {
                coordinator.gotoAlbumDetails(AlbumDataModel::fromTrack(reply.data, id));
            };
            APIServiceCore::Track::getSingleTrack(id, onResult(std::move(route), open));
            break;
        }
        case Kind::artist: {
            const Open<ArtistSongResponse> open = [id](MainCoordinator& coordinator,
                                                       const ArtistSongResponse& reply) {
                coordinator.gotoArtistDetails(artistOf(reply, id), {});
            };
            // Artist failures are reported with `reportPatch`, not `reportRc`.
            APIServiceCore::ArtisService::getArtistContent(id, onPair(std::move(route), reportPatch, open));
            break;
        }
        case Kind::album: {
            const Open<AlbumSongsResponse> open = [id](MainCoordinator& coordinator,
                                                       const AlbumSongsResponse& reply) {
                coordinator.gotoAlbumDetails(reply.toAlbumDataModel(id));
            };
            APIServiceCore::AlbumService::getAlbumDetails(id, onResult(std::move(route), open));
            break;
        }
        case Kind::podcastEpisode: {
            const Open<PodcastAudioResponse> open = [id](MainCoordinator& coordinator,
                                                         const PodcastAudioResponse& reply) {
                coordinator.gotoPodcastAudio(episodeOf(reply.data, id), false);
            };
            APIServiceCore::PodcastAudio::getPodcastEpisode(id, code.podcastType,
                                                            onPair(std::move(route), reportRc, open));
            break;
        }
        case Kind::playlist: {
            const Open<PlaylistResponse> open = [id](MainCoordinator& coordinator,
                                                     const PlaylistResponse& reply) {
                coordinator.gotoAlbumDetails(playlistAlbum(reply, id));
            };
            APIServiceCore::PlaylistService::getPlaylistContentV2(id,
                                                                  onPair(std::move(route), reportRc, open));
            break;
        }
        // No request is made and nothing reaches the host, so an unrecognised code fails silently.
        case Kind::unrecognised:
            break;
    }
}

}  // namespace varnoli
