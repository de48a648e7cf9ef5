#include "entry/ZRWrapper.h"

#include <varnoli/EntryPoint.h>
#include <varnoli/FeatureType.h>

#include "api/Login.h"
#include "api/Pivorell.h"
#include "coordinator/ContentCode.h"
#include "coordinator/ContentCodeEntry.h"
#include "coordinator/LibrarySession.h"
#include "coordinator/MainCoordinator.h"
#include "coordinator/MusicPlayerPresenting.h"
#include "core/AppData.h"
#include "core/CurrentDateString.h"
#include "core/Log.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "entry/FavouriteSync.h"
#include "platform/DownloadManager.h"
#include "platform/Url.h"
#include "ui/NavigationController.h"

// The entry is the top of the library's call graph: this file reaches the
// coordinator and the services, while the public header only names them.

namespace varnoli {

namespace {

const QString kInvalidContentCode = QStringLiteral("RC Code Invalided");

// The names the downloads' files go by.
QSet<QString> fileNames(const QList<SongDataModel>& downloads) {
    QSet<QString> names;
    for (const SongDataModel& download : downloads) {
        if (const std::optional<QString> name =
                download.playURL ? platform::safeFileName(*download.playURL) : std::nullopt) {
            names.insert(*name);
        }
    }
    return names;
}

template <class Method, class... Args>
void tell(const std::weak_ptr<VarnoliLogNotifier>& delegate, Method method, const Args&... args) {
    if (const auto host = delegate.lock()) {
        ((*host).*method)(args...);
    }
}

// Every navigation entry starts a new coordinator on the host's controllers,
// hides the host's navigation bar and keeps the coordinator as the latest.
// Without a navigation controller there is nowhere to go: nothing happens.
std::shared_ptr<MainCoordinator> enterLibrary(ZRWrapper& wrapper,
                                              ui::NavigationController* navigationController,
                                              ui::TabBarController* tabController) {
    if (navigationController == nullptr) {
        return nullptr;
    }
    noteLibraryEntry(*navigationController);
    auto coordinator = std::make_shared<MainCoordinator>(navigationController, tabController);
    navigationController->setNavigationBarHidden(true);
    wrapper.coordinator = coordinator;
    coordinator->delegate = wrapper.delegate;
    return coordinator;
}

// Which screen the user entered by, and when.
void stampEntry(const QString& entryPoint) {
    AppData::shared().setStartPoint(entryPoint);
    AppData::shared().setSessionStart(currentDateString());
}

}  // namespace

ZRWrapper::ZRWrapper(std::weak_ptr<VarnoliLogNotifier> notifier) : delegate(std::move(notifier)) {}

ZRWrapper::~ZRWrapper() = default;

void ZRWrapper::initializer(const QString& token) {
    APIServiceCore::Login::logIn(token, [self = shared_from_this()](std::optional<QString> sessionToken,
                                                                    std::optional<QString> error) {
        if (error) {
            tell(self->delegate, &VarnoliLogNotifier::tokenStatus, false, error);
            return;
        }
        if (sessionToken) {
            AppData::shared().setLoginToken(*sessionToken);
            tell(self->delegate, &VarnoliLogNotifier::tokenStatus, true, std::optional<QString>());
            fetchAllFavourite();
        }
    });
}

void ZRWrapper::gotoHome(ui::TabBarController* tabController,
                         ui::NavigationController* navigationController) {
    if (const auto made = enterLibrary(*this, navigationController, tabController)) {
        stampEntry(EntryPoint::Home);
        made->gotoHome();
    }
}

void ZRWrapper::eventRegister(const ui::Event& event) {
    MusicPlayerPresenting::shared().remoteControlReceived(event);
}

void ZRWrapper::openPatch(const QString& patchID, ui::NavigationController* navigationController,
                          ui::TabBarController* tabController) {
    const auto made = enterLibrary(*this, navigationController, tabController);
    if (!made) {
        return;
    }
    const std::optional<FeatureType> feature = featureTypeFromRawValue(patchID);
    if (!feature) {
        tell(delegate, &VarnoliLogNotifier::patchError, QStringLiteral("Invalid patch id"));
        return;
    }
    switch (*feature) {
        case FeatureType::LATEST_RELEASE:
            stampEntry(EntryPoint::LatestRelease);
            made->gotoLatestRelease();
            break;
        case FeatureType::PODCAST:
            stampEntry(EntryPoint::Podcast);
            made->gotoFeaturePodcast();
            break;
        case FeatureType::POPULAR_ARTIST:
            stampEntry(EntryPoint::PopularArtist);
            made->gotoPopularArtist();
            break;
        case FeatureType::POPULAR_VIDEO:
            stampEntry(EntryPoint::PopularVideo);
            made->gotoTopTrendingMusicVideo(QStringLiteral("Popular Videos"), {});
            break;
        case FeatureType::PIVORELL:
        case FeatureType::PIVORELL_TOP_100:
            // "BNMAIN01" opens the top chart, "BNALL01" the main page.
            APIServiceCore::Pivorell::pivorell(
                AppData::shared().loginToken(),
                [self = shared_from_this(), made, topChart = *feature == FeatureType::PIVORELL](
                    std::optional<DataClass> links, std::optional<QString> error) {
                    if (!links) {
                        tell(self->delegate, &VarnoliLogNotifier::pivorellError, error);
                    } else if (topChart) {
                        made->gotoPivorellTopChart(*links, false);
                    } else {
                        made->gotoPivorell(*links, false);
                    }
                });
            break;
    }
}

void ZRWrapper::gotoRadio(ui::NavigationController* nav, ui::TabBarController* tabController) {
    if (const auto made = enterLibrary(*this, nav, tabController)) {
        made->gotoRadio();
    }
}

void ZRWrapper::openRadio(const QString& radioPlaylistID, ui::NavigationController* navigationController,
                          ui::TabBarController* tabController) {
    if (const auto made = enterLibrary(*this, navigationController, tabController)) {
        made->openRadio(radioPlaylistID, [self = shared_from_this()](const QString& error) {
            tell(self->delegate, &VarnoliLogNotifier::patchError, error);
        });
    }
}

void ZRWrapper::openRC(const QString& rcCode, ui::NavigationController* navigationController,
                       ui::TabBarController* tabController) {
    const std::optional<QString> text = contentCodeText(rcCode);
    if (!text) {
        tell(delegate, &VarnoliLogNotifier::rcError, std::optional(kInvalidContentCode));
        return;
    }
    if (!enterLibrary(*this, navigationController, tabController)) {
        return;
    }
    const std::optional<ContentCode> code = parseContentCode(*text);
    if (!code) {
        tell(delegate, &VarnoliLogNotifier::rcError, std::optional(kInvalidContentCode));
        return;
    }
    openContentCode(*code, {.coordinator = [weak = weak_from_this()]() -> std::shared_ptr<MainCoordinator> {
                                const auto self = weak.lock();
                                return self ? self->coordinator : nullptr;
                            },
                            .host = delegate});
}

void ZRWrapper::clearAllCache() {
    // Without the list nothing can be told apart as a download: all is kept.
    const std::optional<QList<SongDataModel>> downloads = DatabaseHandler{viewContext()}.fetchAll();
    if (!downloads) {
        log(LogLevel::alert, QStringLiteral("The cache was not cleared: the download list cannot be read"));
        return;
    }
    // The records go first, in one transaction, so a failure or a kill from
    // here on never leaves a record whose file is gone. Emptied through the
    // shared stack, so the live context goes on saving.
    if (auto destroyed = CoreDataManager::shared().destroyPersistentStores(); !destroyed) {
        log(LogLevel::alert, destroyed.error());
        return;
    }
    // The emptied store gets the server's favourites again at the next sign-in.
    AppData::shared().setIsFetchFavourite(false);
    // Every file goes, also those no record names (files of earlier versions
    // no item could claim, what killed downloads left), unless the folder
    // links to one of the user's own.
    for (const QString& reason : platform::DownloadManager::shared().removeAllFiles(fileNames(*downloads))) {
        log(LogLevel::alert, reason);
    }
}

void ZRWrapper::stopMusic() {
    if (coordinator) {
        coordinator->stopMusic();
    }
}

}  // namespace varnoli
