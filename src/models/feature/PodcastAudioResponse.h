/*
 * Decodes the reply of the podcast show and episode requests, which nests a show, its episodes and
 * each episode's audio tracks. Every type lists its JSON keys in `jsonFields` for the codec.
 * `EpisodeModel` also declares converters from six other models, so a screen holding any of them
 * can open a podcast page. Those models are only forward-declared here, so this header needs none
 * of their includes.
 */
#pragma once

#include "platform/json/Codec.h"

#include <QList>
#include <QString>

namespace varnoli {

// Declared only, so that the converters of `EpisodeModel` can name these types; code that defines
// those converters must include the full headers.
struct AlbumDataModel;
struct FPodcastModel;
struct PatchModel;
struct PodcastHomePatchItem;
struct PodcastModel;
struct SearchContent;

// One playable audio file of a podcast episode.
struct TrackList {
    qint64 id = 0;
    QString showID;
    QString episodeID;
    QString name;
    QString imageURL;
    QString playURL;
    QString starring;
    QString duration;
    bool seekable = false;
    QString details;
    // Named after the reply's own `CeateDate` key, spelling included.
    QString ceateDate;
    qint64 totalStream = 0;
    QString contentType;
    QString fav;
    // A plain number coded from `Sort`; nothing in this file orders a track list by it.
    qint64 sort = 0;
    QString trackType;
    bool isPaid = false;

    // The keys mix capitalised names (`Id`, `Sort`) with lower-case ones (`totalStream`, `fav`),
    // each written as the reply spells it, so a key must not be normalised when it is edited.
    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("Id", &TrackList::id),
            json::field("ShowId", &TrackList::showID),
            json::field("EpisodeId", &TrackList::episodeID),
            json::field("Name", &TrackList::name),
            json::field("ImageUrl", &TrackList::imageURL),
            json::field("PlayUrl", &TrackList::playURL),
            json::field("Starring", &TrackList::starring),
            json::field("Duration", &TrackList::duration),
            json::field("Seekable", &TrackList::seekable),
            json::field("Details", &TrackList::details),
            json::field("CeateDate", &TrackList::ceateDate),
            json::field("totalStream", &TrackList::totalStream),
            json::field("ContentType", &TrackList::contentType),
            json::field("fav", &TrackList::fav),
            json::field("Sort", &TrackList::sort),
            json::field("TrackType", &TrackList::trackType),
            json::field("IsPaid", &TrackList::isPaid),
        };
    }
};

// One episode of a podcast show, and the value the podcast page is opened
// with. The page fetches the tracks itself, so the converters below leave
// `trackList` empty.
struct EpisodeModel {
    qint64 id = 0;
    QString showID;
    QString code;
    QString name;
    QString imageURL;
    QString details;
    QString contentType;
    QString fav;
    qint64 sort = 0;
    bool isPaid = false;
    bool isCommentPaid = false;
    // Coded under `TrackList`, with each element read by the keys that `TrackList` lists.
    QList<TrackList> trackList;

    // Each `from…` converter builds an episode from the model another screen holds, so that screen
    // can open the podcast page with it.
    static EpisodeModel fromAlbum(const AlbumDataModel& album);
    static EpisodeModel fromPodcastItem(const PodcastHomePatchItem& item);
    static EpisodeModel fromFeaturePodcast(const FPodcastModel& item);
    static EpisodeModel fromPatch(const PatchModel& patch);
    static EpisodeModel fromPodcast(const PodcastModel& show);
    static EpisodeModel fromSearchContent(const SearchContent& hit);

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("Id", &EpisodeModel::id),
            json::field("ShowId", &EpisodeModel::showID),
            json::field("Code", &EpisodeModel::code),
            json::field("Name", &EpisodeModel::name),
            json::field("ImageUrl", &EpisodeModel::imageURL),
            json::field("Details", &EpisodeModel::details),
            json::field("ContentType", &EpisodeModel::contentType),
            json::field("fav", &EpisodeModel::fav),
            json::field("Sort", &EpisodeModel::sort),
            json::field("IsPaid", &EpisodeModel::isPaid),
            json::field("IsCommentPaid", &EpisodeModel::isCommentPaid),
            json::field("TrackList", &EpisodeModel::trackList),
        };
    }
};

// One podcast show with its episodes.
struct PodcastModel {
    qint64 id = 0;
    QString code;
    QString name;
    QString imageURL;
    QString productBy;
    QString presenter;
    QString about;
    QString duration;
    QString contentType;
    qint64 sort = 0;
    bool isComingSoon = false;
    // The show's episodes, each carrying its own track list, so one reply can hold the show, its
    // episodes and their tracks together.
    QList<EpisodeModel> episodeList;

    // Shares the `Id`, `Code`, `Name`, `ImageUrl` and `ContentType` spellings with `EpisodeModel`,
    // so a show and an episode read alike in the reply.
    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("Id", &PodcastModel::id),
            json::field("Code", &PodcastModel::code),
            json::field("Name", &PodcastModel::name),
            json::field("ImageUrl", &PodcastModel::imageURL),
            json::field("ProductBy", &PodcastModel::productBy),
            json::field("Presenter", &PodcastModel::presenter),
            json::field("About", &PodcastModel::about),
            json::field("Duration", &PodcastModel::duration),
            json::field("ContentType", &PodcastModel::contentType),
            json::field("Sort", &PodcastModel::sort),
            json::field("IsComingSoon", &PodcastModel::isComingSoon),
            json::field("EpisodeList", &PodcastModel::episodeList),
        };
    }
};

// Reply of the podcast show and podcast episode requests.
struct PodcastAudioResponse {
    QString status;
    QString message;
    PodcastModel data;

    // Lower-case envelope keys, unlike the capitalised keys inside `data`.
    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &PodcastAudioResponse::status),
            json::field("message", &PodcastAudioResponse::message),
            json::field("data", &PodcastAudioResponse::data),
        };
    }
};

}  // namespace varnoli
