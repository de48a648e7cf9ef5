/*
 * Answers the show and single-episode podcast requests. Both go through showReply, which puts the
 * show's fields around a list of items built by episodeItem, and each episode item carries a
 * TrackList of its parts from trackList. A show reply lists all its episodes. The episode request
 * finds the show by episode id and lists only that episode.
 */
#include "Catalogue.h"
#include "CatalogueItems.h"

#include <charconv>

namespace varnoli::stub {

namespace {

std::string contentType(const demo::PodcastShow& show) {
    return "PD" + std::string(show.code);
}

Json trackList(const demo::PodcastShow& show, const demo::Episode& episode) {
    Json parts = Json::array();
    // Parts are numbered from 1, and an episode with 0 parts gets an empty list.
    for (int part = 1; part <= episode.parts; ++part) {
        const std::string number = std::to_string(part);
        // A one-part episode keeps its plain name; the others get " (Part n)".
        const std::string name = episode.parts == 1 ? std::string(episode.name)
                                                    : std::string(episode.name) + " (Part " + number + ")";
        // Part ids are episode id * 10 + part, so episode 4203's part 2 is 42032, and its
        // "totalStream" is 1200 + 3*10 + 2 = 1232.
        parts.push_back({{"Id", episode.id * 10 + part},
                         {"ShowId", std::to_string(show.id)},
                         {"EpisodeId", std::to_string(episode.id)},
                         {"Name", name},
                         {"ImageUrl", imageUrl("episode", std::to_string(episode.id))},
                         {"PlayUrl", "podcast/" + std::string(show.code) + "/" + std::to_string(episode.id) +
                                         "/part-" + number + ".mp3"},
                         {"Starring", show.presenter},
                         {"Duration", episode.duration},
                         {"Seekable", true},
                         {"Details", name + "."},
                         {"CeateDate", episode.date},
                         {"totalStream", 1200 + episode.id % 100 * 10 + part},
                         {"ContentType", contentType(show)},
                         {"fav", "0"},
                         {"Sort", part},
                         {"TrackType", "NA"},
                         {"IsPaid", false}});
    }
    return parts;
}

Json episodeItem(const demo::PodcastShow& show, const demo::Episode& episode, bool withTracks = true) {
    // The episode's 1-based index within its show, used for both "Code" and "Sort".
    const auto sort = &episode - show.episodes.data() + 1;
    return {{"Id", episode.id},
            {"ShowId", std::to_string(show.id)},
            {"Code", std::string(show.code) + std::to_string(sort)},
            {"Name", episode.name},
            {"ImageUrl", imageUrl("episode", std::to_string(episode.id))},
            {"Details", std::string(episode.name) + ": " + std::string(show.about)},
            {"ContentType", contentType(show)},
            {"fav", "0"},
            {"Sort", sort},
            {"IsPaid", false},
            {"IsCommentPaid", false},
            {"TrackList", withTracks ? trackList(show, episode) : Json::array()}};
}

// The show with the given episodes.
Reply showReply(const RecordedRequest& request, const demo::PodcastShow& show, Json episodes) {
    Json body = success();
    // "Sort" is the show id less 400, so show 401 sorts as 1.
    body["data"] = {{"Id", show.id},
                    {"Code", show.code},
                    {"Name", show.name},
                    {"ImageUrl", imageUrl("podcast", std::to_string(show.id))},
                    {"ProductBy", "Varnoli Studios"},
                    {"Presenter", show.presenter},
                    {"About", show.about},
                    {"Duration", "30:00"},
                    {"ContentType", contentType(show)},
                    {"Sort", show.id - 400},
                    {"IsComingSoon", false},
                    {"EpisodeList", std::move(episodes)}};
    return catalogueReply(request, body);
}

Reply show(const RecordedRequest& request) {
    // The show code is read from the query key spelled "contentTYpe".
    const demo::PodcastShow* show = demo::findShow(queryValue(request, "contentTYpe").value_or(""));
    if (!show) {
        return notFound("Podcast");
    }
    Json episodes = Json::array();
    for (const demo::Episode& episode : show->episodes) {
        const bool first = &episode == show->episodes.data();
        // The first episode always carries its parts; later ones carry them too unless the show is
        // marked firstEpisodeTracksOnly.
        episodes.push_back(episodeItem(*show, episode, first || !show->firstEpisodeTracksOnly));
    }
    return showReply(request, *show, std::move(episodes));
}

// The show an episode belongs to, with that one episode; episodes are found by id alone.
Reply episode(const RecordedRequest& request) {
    const std::string id = queryValue(request, "episodeId").value_or("");
    std::int64_t episodeId = 0;
    // from_chars leaves episodeId at 0 when the text does not start with a number, and it reads
    // "42x" as 42; 0 is then looked up like any other id.
    std::from_chars(id.data(), id.data() + id.size(), episodeId);
    const demo::PodcastShow* show = demo::findShowOfEpisode(episodeId);
    if (!show) {
        return notFound("Episode");
    }
    // The show was found by this id, so the episode is taken to be in it; an episode reply always
    // carries its tracks.
    const auto found = std::ranges::find(show->episodes, episodeId, &demo::Episode::id);
    return showReply(request, *show, Json::array({episodeItem(*show, *found)}));
}

}  // namespace

void registerPodcastRoutes(RouteTable& routes) {
    routes.add("GET", "/api/v5/Podcast/PodcastV3", show);
    routes.add("GET", "/api/v5/Podcast/PodcastbyepisodeIdV3", episode);
}

}  // namespace varnoli::stub
