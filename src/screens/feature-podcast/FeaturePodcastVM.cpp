/*
 * Requests the podcast home data and passes either the typed response or the HTTP error to the
 * screen through reportResult.
 */
#include "screens/feature-podcast/FeaturePodcastVM.h"

#include "api/PodcastAudio.h"
#include "core/ReportResult.h"

namespace varnoli {

FeaturePodcastVM::FeaturePodcastVM(FeaturePodcastVMProtocol* screen) : presenter(screen) {}

void FeaturePodcastVM::fetchFeaturePodcasts() {
    APIServiceCore::PodcastAudio::getPodcastHomeData(
        [this](std::expected<FeaturePodcastResponse, platform::HttpError> result) {
            // presenter is weak, so once the screen is gone, get() passes null on to reportResult.
            reportResult(presenter.get(), std::move(result));
        },
        this);
}

}  // namespace varnoli
