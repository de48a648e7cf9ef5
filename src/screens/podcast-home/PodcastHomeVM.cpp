/*
 * Turns the screen's requests into API and download calls and passes their outcomes back through
 * the weak delegate, so reports stop reaching the screen once it is gone.
 */
#include "screens/podcast-home/PodcastHomeVM.h"

#include "api/PodcastAudio.h"
#include "common/ItemDownload.h"
#include "core/ReportResult.h"

namespace varnoli {

PodcastHomeVM::PodcastHomeVM(PodcastHomeVMProtocol* screen) : delegate(screen) {}

void PodcastHomeVM::fetchLandingData() {
    APIServiceCore::PodcastAudio::getPodcastLandingData(
        [this](std::expected<PodcastHomeResponse, platform::HttpError> result) {
            // The result goes to whatever screen the weak delegate still points at.
            reportResult(delegate.get(), std::move(result));
        },
        this);
}

void PodcastHomeVM::startDownload(const SongDataModel& content) {
    // tell wraps a no-argument report so that it reaches the screen only while the weak delegate
    // still resolves; downloadRefused is written out because it carries a message.
    const auto tell = [this](void (PodcastHomeVMProtocol::*report)()) {
        return [this, report] {
            if (PodcastHomeVMProtocol* screen = delegate.get()) {
                (screen->*report)();
            }
        };
    };
    varnoli::startDownload(
        content,
        DownloadReports{.downloadStarted = tell(&PodcastHomeVMProtocol::downloadStarted),
                        .downloadCompleted = tell(&PodcastHomeVMProtocol::downloadCompleted),
                        .downloadRefused =
                            [this](const QString& message) {
                                if (PodcastHomeVMProtocol* screen = delegate.get()) {
                                    screen->downloadRefused(message);
                                }
                            }},
        this);
}

}  // namespace varnoli
