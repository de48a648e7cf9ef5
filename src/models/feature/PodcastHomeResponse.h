/*
 * Decodes the podcast landing page as a list of sections, each holding a list of episode items.
 * The item and section keys come from the shared templates in `PodcastItemKeys.h`, which the
 * featured-podcast model reuses with optional members.
 */
#pragma once

#include "models/feature/PodcastItemKeys.h"
#include "platform/json/Codec.h"

#include <QList>
#include <QString>

#include <optional>

namespace varnoli {

// One episode on the podcast home page.
struct PodcastHomePatchItem {
    // Members must keep the exact names the shared key template refers to, such as `tracktID` and
    // `ceateDate`; renaming one stops `podcastItemFields` from compiling.
    QString tracktID;
    QString showID;
    QString episodeID;
    QString showCode;
    QString showName;
    QString episodeCode;
    QString episodeName;
    QString trackName;
    QString imageURL;
    QString playURL;
    QString duration;
    QString presenter;
    QString about;
    QString contentType;
    QString patchType;
    bool seekable = false;
    QString ceateDate;
    qint64 totalPlayCount = 0;
    QString startDate;
    QString endDate;
    QString fav;
    qint64 sort = 0;
    bool isComingSoon = false;
    QString trackType;
    bool isPaid = false;

    static constexpr auto jsonFields() { return podcastItemFields<PodcastHomePatchItem>(); }
};

// One podcast home section; `patchType` picks its layout.
struct PodcastHomePatch {
    QString patchName;
    QString patchType;
    // The only optional member of a section, so a section without `Design` can still be
    // represented.
    std::optional<QString> design;
    QList<PodcastHomePatchItem> data;

    static constexpr auto jsonFields() { return podcastSectionFields<PodcastHomePatch>(); }
};

// Reply of the podcast landing-page request.
struct PodcastHomeResponse {
    QString status;
    QString message;
    QList<PodcastHomePatch> data;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &PodcastHomeResponse::status),
            json::field("message", &PodcastHomeResponse::message),
            json::field("data", &PodcastHomeResponse::data),
        };
    }
};

}  // namespace varnoli
