#include "models/AlbumDataModel.h"
#include "models/DecimalText.h"
#include "models/catalogue/SearchResponse.h"
#include "models/feature/FeaturePodcastResponse.h"
#include "models/feature/HomeResponse.h"
#include "models/feature/PodcastAudioResponse.h"
#include "models/feature/PodcastHomeResponse.h"

namespace varnoli {

namespace {

// The page asks for an episode by number; a text that is not wholly a
// decimal number gives 0 and no other text is tried.
qint64 identifier(QStringView text) {
    return decimalInteger(text).value_or(0);
}

// The first text when it is present and not empty, else the fallback.
QString nonEmptyOr(const std::optional<QString>& text, const QString& fallback) {
    return text && !text->isEmpty() ? *text : fallback;
}

// What a featured item without a content type stands for.
const QString kDefaultPodcastType = QStringLiteral("PDJG");

// Converters from an item that is not itself an episode open the page with
// this sort order and without the paid marks.
EpisodeModel openingEpisode() {
    EpisodeModel episode;
    episode.sort = 2;
    return episode;
}

}  // namespace

EpisodeModel EpisodeModel::fromAlbum(const AlbumDataModel& album) {
    EpisodeModel episode = openingEpisode();
    episode.id = identifier(album.albumID.isEmpty() ? album.contentID : album.albumID);
    episode.name = album.title;
    episode.imageURL = album.image;
    episode.details = album.artistname;
    episode.contentType = album.contentType;
    return episode;
}

EpisodeModel EpisodeModel::fromPodcastItem(const PodcastHomePatchItem& item) {
    EpisodeModel episode;
    episode.id = identifier(item.episodeID);
    episode.showID = item.showID;
    episode.code = item.showCode;
    episode.name = item.episodeName;
    episode.imageURL = item.imageURL;
    episode.details = item.about;
    episode.contentType = item.contentType;
    episode.fav = item.fav;
    episode.sort = item.sort;
    episode.isPaid = item.isPaid;
    return episode;
}

EpisodeModel EpisodeModel::fromFeaturePodcast(const FPodcastModel& item) {
    EpisodeModel episode = openingEpisode();
    episode.id = identifier(item.episodeID.value_or(QStringLiteral("0")));
    episode.showID = item.showID.value_or(QString());
    episode.name = item.episodeName.value_or(QString());
    episode.imageURL = item.imageURL.value_or(QString());
    episode.details = item.about.value_or(QString());
    episode.contentType = item.contentType.value_or(kDefaultPodcastType);
    return episode;
}

// A live tile is its own episode; any other tile names its episode by album
// when it has one. A tile without a title or content type still opens the
// page, with the same fallbacks as a featured item.
EpisodeModel EpisodeModel::fromPatch(const PatchModel& patch) {
    const QString contentID = patch.contentID.value_or(QStringLiteral("0"));
    const bool live = patch.trackType == QStringLiteral("LM");

    EpisodeModel episode = openingEpisode();
    episode.id = identifier(live ? contentID : nonEmptyOr(patch.albumID, contentID));
    episode.name = patch.title.value_or(QString());
    episode.imageURL = patch.image;
    episode.contentType = patch.contentType.value_or(kDefaultPodcastType);
    episode.fav = patch.fav.value_or(QString());
    episode.isPaid = patch.isPaid.value_or(false);
    return episode;
}

EpisodeModel EpisodeModel::fromPodcast(const PodcastModel& show) {
    EpisodeModel episode;
    episode.id = show.id;
    episode.showID = show.code;
    episode.code = show.code;
    episode.name = show.name;
    episode.imageURL = show.imageURL;
    episode.details = show.about;
    episode.contentType = show.contentType;
    episode.isPaid = true;
    episode.isCommentPaid = true;
    return episode;
}

EpisodeModel EpisodeModel::fromSearchContent(const SearchContent& hit) {
    EpisodeModel episode = openingEpisode();
    episode.id = identifier(nonEmptyOr(hit.albumID, hit.contentID));
    episode.code = hit.type.value_or(QString());
    episode.name = hit.title;
    episode.imageURL = hit.image;
    episode.details = hit.artistname.value_or(QString());
    episode.contentType = hit.contentType;
    return episode;
}

}  // namespace varnoli
