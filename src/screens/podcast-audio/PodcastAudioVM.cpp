/*
 * Sends the podcast page's requests and passes replies back, numbering each request so only the
 * latest reaches the page. It also flips the favourite state of the header's content.
 */
#include "screens/podcast-audio/PodcastAudioVM.h"

#include "api/PodcastAudio.h"
#include "common/detail-page/DetailSongActions.h"

namespace varnoli {

QString podcastTypeCode(const QString& contentType) {
    // right(2) returns the whole string when it is shorter; for example "x" gives "X".
    return contentType.toUpper().right(2);
}

PodcastAudioVM::PodcastAudioVM(PodcastAudioVMProtocol* page) : delegate(page) {}

void PodcastAudioVM::fetch(const EpisodeModel& episode, bool wholeShow) {
    // Incremented before capture: each reply compares its own number with the latest, so a reply
    // to request 1 arriving after request 2 was sent is dropped.
    const quint64 asked = ++latestRequest_;
    // The view model is the request's context: no reply outlives it.
    auto reply = [this, asked](std::optional<PodcastAudioResponse> response, std::optional<QString> error) {
        if (asked == latestRequest_) {
            handlePodcastReply(response, error);
        }
    };
    // Both requests send the code; the episode request also sends the id as decimal text.
    const QString code = podcastTypeCode(episode.contentType);
    if (wholeShow) {
        APIServiceCore::PodcastAudio::getPodcast(code, std::move(reply), this);
    } else {
        APIServiceCore::PodcastAudio::getPodcastEpisode(QString::number(episode.id), code, std::move(reply),
                                                        this);
    }
}

void PodcastAudioVM::handlePodcastReply(const std::optional<PodcastAudioResponse>& response,
                                        const std::optional<QString>& error) const {
    PodcastAudioVMProtocol* page = delegate.get();
    // With the page gone, the reply is dropped.
    if (page == nullptr) {
        return;
    }
    // A response wins over an error; with neither, the page is left untouched.
    if (response) {
        page->onSuccess(*response);
    } else if (error) {
        page->onFailed(*error);
    }
}

bool PodcastAudioVM::toggleFavourite() const {
    if (!content) {
        return false;
    }
    // The new state is the inverse of the stored one; it is set, then returned.
    const bool favourite = !isFavourite(content->contentID);
    setFavourite(*content, favourite);
    return favourite;
}

}  // namespace varnoli
