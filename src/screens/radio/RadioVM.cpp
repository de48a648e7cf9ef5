/*
 * Fetches the station list and a station's songs for the radio screen. Each request takes a new
 * number from its counter. A reply whose number is no longer the latest is dropped, and so is one
 * that arrives after the screen is gone. Only the newest list or station reaches the screen.
 */
#include "screens/radio/RadioVM.h"

#include "api/PlaylistService.h"
#include "api/Radio.h"
#include "common/TextKeys.h"
#include "coordinator/StationSongs.h"

namespace varnoli {

void RadioVM::getRadioList() {
    // With overlapping loads numbered 1 and 2, the reply to 1 finds `listQuestion_` at 2 and is
    // ignored.
    const quint64 question = ++listQuestion_;
    APIServiceCore::Radio::getRadioData(
        [this, question](std::expected<RadioResponse, platform::HttpError> result) {
            RadioVMProtocol* screen = delegate.get();
            if (screen == nullptr || question != listQuestion_) {
                return;
            }
            if (!result) {
                screen->showMessage(result.error().description);
                return;
            }
            QList<SongDataModel> stations;
            stations.reserve(result->data.size());
            for (const RadioPlaylist& station : result->data) {
                // Each playlist becomes one row item, in the reply's order.
                stations << SongDataModel::fromContent(station);
            }
            screen->showStations(stations);
        },
        this);
}

void RadioVM::playRadio(const SongDataModel& song) {
    const quint64 question = ++playQuestion_;
    // The root is taken from the tapped station now, so the reply plays under the station that was
    // asked for.
    const RootModel root{song.contentID, song.contentType};
    APIServiceCore::PlaylistService::getPlaylistContent(
        song.contentID,
        [this, question, root](std::optional<PlaylistResponse> reply, std::optional<QString> error) {
            RadioVMProtocol* screen = delegate.get();
            if (screen == nullptr || question != playQuestion_) {
                return;
            }
            if (!reply) {
                // A failure with no text is dropped without a message.
                if (error) {
                    screen->showMessage(*error);
                }
                return;
            }
            // The player needs a song to start at.
            if (reply->data.isEmpty()) {
                screen->showMessage(localized(RadioKey::emptyStation));
                return;
            }
            // The converted songs and the station's root go to the screen, which starts playback.
            screen->playStation(stationSongs(reply->data), root);
        },
        this);
}

}  // namespace varnoli
