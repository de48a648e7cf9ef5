// Where each tap in the home feed leads, and which taps are reported.
#include "common/TextKeys.h"
#include "coordinator/MainCoordinator.h"
#include "core/AppData.h"
#include "core/Log.h"
#include "models/ContentType.h"
#include "models/SongDataModel.h"
#include "models/feature/HomeResponse.h"
#include "models/feature/PodcastAudioResponse.h"
#include "screens/home/HomeVC.h"
#include "screens/home/HomeVM.h"
#include "ui/Toast.h"

#include <algorithm>
#include <iterator>

namespace varnoli {

namespace {

// The list's element type is whatever the converter returns for a const PatchModel&. Since
// std::ranges::transform calls through std::invoke, a member function pointer such as
// &PatchModel::toVideoDataModel works here as well as a static function. Order is kept, and an
// empty input gives an empty list.
template <class Convert>
auto convertAll(const QList<PatchModel>& items, Convert convert) {
    QList<std::invoke_result_t<Convert, const PatchModel&>> converted;
    std::ranges::transform(items, std::back_inserter(converted), convert);
    return converted;
}

// An item without a content type routes as an unknown one.
ContentType typeOf(const PatchModel& item) {
    return ContentType(item.contentType.value_or(QString()));
}

}  // namespace

// Only the p, r and s types open a screen here; the other cases just choose a log line, and
// unmatched types write none.
void HomeVC::onItemPressed(const PatchModel& item, const QString& patchCode) {
    std::optional<QString> logText;
    switch (typeOf(item)) {
        case ContentType::a:
            logText = QStringLiteral("Artist");
            break;
        case ContentType::p:
        case ContentType::r:
        case ContentType::s:
            if (coordinator) {
                coordinator->gotoAlbumDetails(item.toAlbumDataModel());
            }
            // The type is read again to pick the log text for the three types that share this
            // branch.
            logText = typeOf(item) == ContentType::p   ? QStringLiteral("Playlist")
                      : typeOf(item) == ContentType::r ? QStringLiteral("Album")
                                                       : QStringLiteral("Songs");
            break;
        case ContentType::podcast:
            logText = QStringLiteral("Podcast ");
            break;
        default:
            break;
    }
    if (logText) {
        log(LogLevel::info, *logText);
    }
    // The section is reported on every tap, whatever the type and even with no coordinator.
    vm->patchTrack(patchCode);
}

// The coordinator's section route knows the list screen of each content
// kind and logs it.
void HomeVC::seeAll(const Patch& with) {
    if (coordinator) {
        coordinator->gotoPatchDetails(with);
    }
    vm->patchTrack(with.code);
}

void HomeVC::onArtistPressed(const PatchModel& artist, const QList<PatchModel>& allArtist) {
    if (coordinator) {
        // The list is only built when there is a coordinator to open it. Every item sharing the
        // tapped artist's contentID is left out, duplicates included.
        QList<ArtistDataModel> others;
        for (const PatchModel& item : allArtist) {
            if (item.contentID != artist.contentID) {
                others << item.toArtistDataModel();
            }
        }
        coordinator->gotoArtistDetails(artist.toArtistDataModel(), others);
    }
    // A missing patchCode is reported as an empty string.
    vm->patchTrack(artist.patchCode.value_or(QString()));
    log(LogLevel::info, QStringLiteral("Artist item pressed"));
}

void HomeVC::onSongsPressed(const QList<PatchModel>& items, qint64 index, const QString& patchCode) {
    if (coordinator) {
        // The whole section goes to the player, and index picks the starting song within it.
        coordinator->openMusicPlayer(convertAll(items, &SongDataModel::fromPatch), index, std::nullopt,
                                     false);
    }
    vm->patchTrack(patchCode);
}

void HomeVC::onVideoPressed(qint64 index, const Patch& patch) {
    if (coordinator) {
        // All of the section's items become videos, so index counts within patch.data.
        coordinator->gotoMusicVideoPlayer(convertAll(patch.data, &PatchModel::toVideoDataModel), index);
    }
    vm->patchTrack(patch.code);
}

void HomeVC::onPodcastShowPressed(const PatchModel& item, const QString& patchCode) {
    if (coordinator) {
        // The show tap passes true where the live tap below passes false; that is their only
        // difference.
        coordinator->gotoPodcastAudio(EpisodeModel::fromPatch(item), true);
    }
    vm->patchTrack(patchCode);
}

void HomeVC::onPodcastLivePressed(const PatchModel& item, const QString& patchCode) {
    if (coordinator) {
        coordinator->gotoPodcastAudio(EpisodeModel::fromPatch(item), false);
    }
    vm->patchTrack(patchCode);
}

void HomeVC::onPivorellPressed(const std::optional<DataClass>& data, const QString& patchCode) {
    openCallerTunePage(data, patchCode, &MainCoordinator::gotoPivorell);
}

void HomeVC::onPivorellTopChartPressed(const std::optional<DataClass>& data, const QString& patchCode) {
    openCallerTunePage(data, patchCode, &MainCoordinator::gotoPivorellTopChart);
}

// Without the links yet, the tap asks for them and opens nothing; a later tap opens the page.
void HomeVC::openCallerTunePage(const std::optional<DataClass>& links, const QString& patchCode,
                                void (MainCoordinator::*route)(const DataClass&, bool)) {
    // No links means no page opens on this tap: fetchPivorell's answer reaches the adapter through
    // onPivorellLinks, so a later tap carries them.
    if (!links) {
        vm->fetchPivorell();
    } else if (coordinator) {
        (coordinator.get()->*route)(*links, true);
    }
    // The tap is reported whether or not a page opened.
    vm->patchTrack(patchCode);
}

void HomeVC::openLibraryScreen(void (MainCoordinator::*route)()) {
    // Library shortcuts report no section code, unlike the other taps.
    if (!AppData::shared().loginToken()) {
        ui::ToastPresenter::current().show(*view(), userNotLogInMessage());
        return;
    }
    if (coordinator) {
        (coordinator.get()->*route)();
    }
}

void HomeVC::onMyDownloadPressed() {
    openLibraryScreen(&MainCoordinator::gotoMyDownload);
}

void HomeVC::onWatchLaterPressed() {
    openLibraryScreen(&MainCoordinator::gotoWatchLater);
}

void HomeVC::onMyPlaylistPressed() {
    openLibraryScreen(&MainCoordinator::gotoMyPlaylist);
}

void HomeVC::onMyFavouritePressed() {
    openLibraryScreen(&MainCoordinator::gotoFavourite);
}

void HomeVC::onBannerItemPressed(const PatchModel& item) {
    if (!coordinator) {
        return;
    }
    // Banner taps report no section code, and without a coordinator nothing happens.
    switch (typeOf(item)) {
        case ContentType::a:
            // A banner artist opens with no other artists.
            coordinator->gotoArtistDetails(item.toArtistDataModel(), {});
            break;
        case ContentType::p:
        case ContentType::r:
        case ContentType::s:
            coordinator->gotoAlbumDetails(item.toAlbumDataModel());
            break;
        case ContentType::podcast:
        // podcast and pe pass false; ps passes true.
        case ContentType::pe:
            coordinator->gotoPodcastAudio(EpisodeModel::fromPatch(item), false);
            break;
        case ContentType::ps:
            coordinator->gotoPodcastAudio(EpisodeModel::fromPatch(item), true);
            break;
        default:
            break;
    }
}

}  // namespace varnoli
