/*
 * Builds the two podcast landing replies. Each section is a window over one flat list of every
 * catalogue episode in show order. The window is taken from a start position and wraps to the
 * beginning, so sections may repeat episodes. Each item describes an episode by its first part and
 * carries its section's PatchType.
 */
#include "Catalogue.h"
#include "CatalogueItems.h"

#include <vector>

namespace varnoli::stub {

namespace {

struct ShowEpisode {
    const demo::PodcastShow* show;
    const demo::Episode* episode;
    // The episode's 1-based position within its show.
    std::int64_t sort;
};

// Every episode of the catalogue, show by show.
std::vector<ShowEpisode> allEpisodes() {
    std::vector<ShowEpisode> found;
    for (const demo::PodcastShow& show : demo::podcastShows()) {
        for (const demo::Episode& episode : show.episodes) {
            // The pointer difference is the episode's index in its show, plus 1.
            found.push_back({&show, &episode, &episode - show.episodes.data() + 1});
        }
    }
    return found;
}

// `count` episodes from `first` on, starting over at the catalogue's first
// episode when it runs out.
std::vector<ShowEpisode> episodes(std::size_t first, std::size_t count) {
    const std::vector<ShowEpisode> all = allEpisodes();
    std::vector<ShowEpisode> picked;
    // An empty catalogue gives no episodes, and the check also keeps the modulo from dividing by
    // zero.
    for (std::size_t i = 0; i < count && !all.empty(); ++i) {
        // With 4 episodes, episodes(2, 6) picks indices 2, 3, 0, 1, 2, 3.
        picked.push_back(all[(first + i) % all.size()]);
    }
    return picked;
}

// An episode as the landing and featured sections carry it: its first part.
Json landingItem(const ShowEpisode& item, std::string_view patchType) {
    const demo::PodcastShow& show = *item.show;
    const demo::Episode& episode = *item.episode;
    const std::string id = std::to_string(episode.id);
    const std::string code(show.code);
    // "TracktId" is episode id * 10 + 1, the id trackList in PodcastRoutes gives part 1.
    // "EpisodeCode" joins the show code and the sort, and "TotalPlayCount" for episode 4203 is
    // 5000 + 203 = 5203.
    return {{"TracktId", std::to_string(episode.id * 10 + 1)},
            {"ShowId", std::to_string(show.id)},
            {"EpisodeId", id},
            {"ShowCode", code},
            {"ShowName", show.name},
            {"EpisodeCode", code + std::to_string(item.sort)},
            {"EpisodeName", episode.name},
            {"TrackName", std::string(episode.name) + " (Chapter 1)"},
            {"ImageUrl", imageUrl("episode", id)},
            {"PlayUrl", "podcast/" + code + "/" + id + "/part-1.mp3"},
            {"Duration", episode.duration},
            {"Presenter", show.presenter},
            {"About", "<p>" + std::string(episode.name) + ": " + std::string(show.about) + "</p>"},
            {"ContentType", "PD" + code},
            {"PatchType", patchType},
            {"Seekable", true},
            {"CeateDate", episode.date},
            {"TotalPlayCount", 5000 + episode.id % 1000},
            {"StartDate", std::string(episode.date) + " 00:00:00"},
            {"EndDate", "2030-12-31 23:59:59"},
            {"fav", "0"},
            {"Sort", item.sort},
            {"IsComingSoon", false},
            {"TrackType", "NA"},
            {"IsPaid", false}};
}

Json section(std::string_view name, std::string_view patchType, const std::vector<ShowEpisode>& items) {
    Json data = Json::array();
    for (const ShowEpisode& item : items) {
        data.push_back(landingItem(item, patchType));
    }
    return {{"PatchName", name}, {"PatchType", patchType}, {"Design", "Podcast"}, {"Data", std::move(data)}};
}

// A carousel, trending episodes, a row of tiles and a section of a kind the
// library does not show.
Reply landing(const RecordedRequest& request) {
    Json body = success();
    // "Live Now", typed "LV", is the section of a kind the library does not show; it carries only
    // the catalogue's first episode.
    body["data"] = Json::array({
        section("Popular Shows", "PP", episodes(0, 5)),
        section("Trending Episodes", "TN", episodes(1, 3)),
        section("New This Week", "SS", episodes(2, 6)),
        section("Live Now", "LV", episodes(0, 1)),
    });
    return catalogueReply(request, body);
}

// Two tile sections around one of another kind.
Reply featured(const RecordedRequest& request) {
    Json body = success();
    body["data"] = Json::array({
        section("Featured Episodes", "SS", episodes(0, 6)),
        section("Coming Soon", "PP", {}),
        section("Listeners' Picks", "SS", episodes(3, 4)),
    });
    return catalogueReply(request, body);
}

}  // namespace

void registerPodcastLandingRoutes(RouteTable& routes) {
    routes.add("GET", "/api/v5/ClientPodcast/PodcastMainLandingdata", landing);
    routes.add("GET", "/api/v5/ClientPodcast/PodcastHomeDataV1", featured);
}

}  // namespace varnoli::stub
