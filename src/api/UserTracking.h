#pragma once

#include "api/APIServiceCore.h"

namespace varnoli {

// Reports of what the user does: listening history, live podcasts, section
// clicks, the end of a visit and the play-status ping. None is retried.
class APIServiceCore::UserTracking {
public:
    // True when the provider answered with a text "Status", whatever it says.
    using Completion = std::function<void(bool accepted)>;

    // Podcast audio and video ("PD…", "VD…" in any case) go to the podcast
    // history, everything else to the user history.
    static void trackUserHistory(const QString& contentID, const QString& type, const QString& playCount,
                                 qint64 totalPlayInSeconds, const QString& playInDate,
                                 const QString& playOutDate, const QString& playlistId, Completion completion,
                                 const QObject* context = nullptr);

    static void livePodcastTracking(const QString& type, const QString& contentID,
                                    const QString& contentType);
    static void patchTrack(const QString& patchCode);

    // Sends the stored session start (null when none) and now.
    static void sessionTrackingEnd(Completion completion, const QObject* context = nullptr);

    // Its reply is not looked at.
    static void playStatusTracking();
};

}  // namespace varnoli
