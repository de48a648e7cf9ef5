#pragma once

#include "platform/json/Codec.h"

#include <tuple>

namespace varnoli {

// The twenty-five keys of a podcast episode item, in coding order, shared by
// the podcast home item (all required) and the featured item (all optional).
template <class Item>
constexpr auto podcastItemFields() {
    return std::tuple{
        json::field("TracktId", &Item::tracktID),
        json::field("ShowId", &Item::showID),
        json::field("EpisodeId", &Item::episodeID),
        json::field("ShowCode", &Item::showCode),
        json::field("ShowName", &Item::showName),
        json::field("EpisodeCode", &Item::episodeCode),
        json::field("EpisodeName", &Item::episodeName),
        json::field("TrackName", &Item::trackName),
        json::field("ImageUrl", &Item::imageURL),
        json::field("PlayUrl", &Item::playURL),
        json::field("Duration", &Item::duration),
        json::field("Presenter", &Item::presenter),
        json::field("About", &Item::about),
        json::field("ContentType", &Item::contentType),
        json::field("PatchType", &Item::patchType),
        json::field("Seekable", &Item::seekable),
        json::field("CeateDate", &Item::ceateDate),
        json::field("TotalPlayCount", &Item::totalPlayCount),
        json::field("StartDate", &Item::startDate),
        json::field("EndDate", &Item::endDate),
        json::field("fav", &Item::fav),
        json::field("Sort", &Item::sort),
        json::field("IsComingSoon", &Item::isComingSoon),
        json::field("TrackType", &Item::trackType),
        json::field("IsPaid", &Item::isPaid),
    };
}

// The four keys of a podcast section, shared the same way.
template <class Section>
constexpr auto podcastSectionFields() {
    return std::tuple{
        json::field("PatchName", &Section::patchName),
        json::field("PatchType", &Section::patchType),
        json::field("Design", &Section::design),
        json::field("Data", &Section::data),
    };
}

}  // namespace varnoli
