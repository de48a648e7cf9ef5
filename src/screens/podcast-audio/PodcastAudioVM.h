#pragma once

#include "base/WeakRef.h"
#include "core/SuccessErrorProtocol.h"
#include "models/SongDataModel.h"
#include "models/feature/PodcastAudioResponse.h"

#include <QObject>
#include <QString>

#include <optional>

namespace varnoli {

// What the podcast page's view model tells its page. `onSuccess` carries a
// PodcastAudioResponse; `onFailed` the failed request's error text.
class PodcastAudioVMProtocol : public SuccessErrorProtocol, public virtual WeakTarget {};

// A show's code in requests: the last two letters of the content type,
// upper-cased ("pdjg" gives "JG"); a shorter type is kept whole.
QString podcastTypeCode(const QString& contentType);

// The podcast page's requests and its header's favourite. The page asks
// again whenever another episode is tapped; only the answer to its latest
// question reaches it, so a slow earlier reply never overwrites the episode
// tapped last.
class PodcastAudioVM : public QObject {
    Q_OBJECT

public:
    explicit PodcastAudioVM(PodcastAudioVMProtocol* page);

    WeakRef<PodcastAudioVMProtocol> delegate;
    // What the header's favourite button acts on: the first track of the
    // episode shown; none until a reply brings tracks.
    std::optional<SongDataModel> content;

    // The whole show named by the episode's type code, or that one episode.
    void fetch(const EpisodeModel& episode, bool wholeShow);
    // A reply goes to `onSuccess`, else an error to `onFailed`.
    void handlePodcastReply(const std::optional<PodcastAudioResponse>& response,
                            const std::optional<QString>& error) const;
    // Adds `content` to the favourites or removes it; its state afterwards,
    // false without content.
    bool toggleFavourite() const;

private:
    quint64 latestRequest_ = 0;
};

}  // namespace varnoli
