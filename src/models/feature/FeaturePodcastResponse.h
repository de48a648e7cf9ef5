/*
 * Decodes the featured-podcast reply: a list of sections, each with a name, type, design and an
 * optional list of episodes read through the shared podcast item keys. Every member at every level
 * is optional. EpisodeModel::fromFeaturePodcast turns an item into the page's episode, falling
 * back when a text is absent.
 */
#pragma once

#include "models/feature/PodcastItemKeys.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// One featured episode: the podcast home item's keys, every one optional.
struct FPodcastModel {
    // Member names are kept as spelled, since the key table in podcastItemFields refers to them.
    std::optional<QString> tracktID;
    std::optional<QString> showID;
    // fromFeaturePodcast reads this as a decimal number: absent becomes "0", and a text that is
    // not wholly decimal also gives 0.
    std::optional<QString> episodeID;
    std::optional<QString> showCode;
    std::optional<QString> showName;
    std::optional<QString> episodeCode;
    std::optional<QString> episodeName;
    std::optional<QString> trackName;
    std::optional<QString> imageURL;
    std::optional<QString> playURL;
    std::optional<QString> duration;
    std::optional<QString> presenter;
    std::optional<QString> about;
    // When this is absent, fromFeaturePodcast uses its default podcast type constant.
    std::optional<QString> contentType;
    std::optional<QString> patchType;
    std::optional<bool> seekable;
    std::optional<QString> ceateDate;
    std::optional<qint64> totalPlayCount;
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<QString> fav;
    // fromFeaturePodcast ignores this and opens the page with sort 2.
    std::optional<qint64> sort;
    std::optional<bool> isComingSoon;
    std::optional<QString> trackType;
    // Not copied by fromFeaturePodcast either, so the opened page has no paid marks.
    std::optional<bool> isPaid;

    static constexpr auto jsonFields() { return podcastItemFields<FPodcastModel>(); }
};

// One featured-podcast section.
struct FeaturePodcastModel {
    std::optional<QString> patchName;
    std::optional<QString> patchType;
    std::optional<QString> design;
    // A section may lack its list, which is distinct from an empty one.
    std::optional<QList<FPodcastModel>> data;

    static constexpr auto jsonFields() { return podcastSectionFields<FeaturePodcastModel>(); }
};

// Reply of the featured-podcast request.
struct FeaturePodcastResponse {
    std::optional<QString> status;
    std::optional<QString> message;
    // Absent when the reply has no data key; callers must check it before iterating.
    std::optional<QList<FeaturePodcastModel>> data;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &FeaturePodcastResponse::status),
            json::field("message", &FeaturePodcastResponse::message),
            json::field("data", &FeaturePodcastResponse::data),
        };
    }
};

}  // namespace varnoli
