/*
 * Drives the library part of the tour through a MainCoordinator bound to the host's navigation and
 * tab bar controllers. downloadAndOpenDownloads starts two downloads: the stored favourite song,
 * if it is found, and a fixed video model. It then polls every kPoll milliseconds until both
 * content IDs are in the database, and only then opens the downloads screen. Each check casts the
 * navigation stack's top view controller, so it should run after its matching action.
 */
#include "LibraryTourSteps.h"

#include "common/ItemDownload.h"
#include "common/SongsCell.h"
#include "coordinator/MainCoordinator.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "screens/favourite-content/FavouriteContentVC.h"
#include "screens/my-download/MyDownloadVC.h"
#include "ui/CollectionView.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"

#include <QTimer>

using namespace varnoli;

namespace {

// The poll interval, in milliseconds.
constexpr int kPoll = 50;

// The song the tour downloads is a favourite the sign-in copied from the
// provider; the video is one of the provider's popular videos.
const QString kSong = QStringLiteral("73001");
const QString kVideo = QStringLiteral("91001");

SongDataModel popularVideo() {
    SongDataModel video;
    video.contentID = kVideo;
    video.contentType = QStringLiteral("V");
    video.title = QStringLiteral("Rain on Tin Roofs (Official Video)");
    video.artistname = QStringLiteral("Nila Rahman");
    video.duration = QStringLiteral("236");
    video.playURL = QStringLiteral("video/91001.mp4");
    // The picture address keeps the part of the API base URL before "/api/" and appends the media
    // path, leaving the "<$size$>" marker in place. For example, a base of X/api/v1 gives
    // X/media/images/<$size$>/video/91001.png.
    video.image =
        QString::fromLatin1(qgetenv("VARNOLI_API_BASE_URL")).section(QStringLiteral("/api/"), 0, 0) +
        QStringLiteral("/media/images/<$size$>/video/91001.png");
    return video;
}

std::optional<SongDataModel> favourite(const QString& contentID) {
    // When getAllFav returns no list, it is treated as an empty one, so the lookup returns
    // nullopt.
    const std::optional<QList<SongDataModel>> all = DatabaseHandler{viewContext()}.getAllFav();
    for (const SongDataModel& item : all.value_or(QList<SongDataModel>())) {
        if (item.contentID == contentID) {
            return item;
        }
    }
    return std::nullopt;
}

bool stored(const QString& contentID) {
    return DatabaseHandler{viewContext()}.getSongBy(contentID).has_value();
}

// The list shows `count` rows or more, the first with its picture.
bool rowsShown(ui::CollectionView* list, int count) {
    // A null list, or one with fewer than count rows, fails. Only the first cell's picture is
    // checked.
    if (list == nullptr || list->numberOfItems(0) < count) {
        return false;
    }
    auto* first = qobject_cast<SongsCell*>(list->cellForItem({0, 0}));
    return first != nullptr && !first->imageIV->image().isNull();
}

}  // namespace

LibraryTourSteps::LibraryTourSteps(ui::NavigationController* navigation, ui::TabBarController* tabs)
    : navigation_(navigation), coordinator_(std::make_shared<MainCoordinator>(navigation, tabs)) {}

LibraryTourSteps::~LibraryTourSteps() = default;

ui::ViewController* LibraryTourSteps::top() const {
    return navigation_ != nullptr ? navigation_->topViewController() : nullptr;
}

void LibraryTourSteps::downloadAndOpenDownloads() {
    if (const std::optional<SongDataModel> song = favourite(kSong)) {
        startDownload(*song);
    }
    startDownload(popularVideo());
    // The timer is parented to this object, so it is destroyed along with it. Once both items are
    // stored, deleteLater ends the ticks, so the downloads screen is opened a single time.
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll] {
        if (stored(kSong) && stored(kVideo)) {
            poll->deleteLater();
            coordinator_->gotoMyDownload();
        }
    });
    poll->start(kPoll);
}

bool LibraryTourSteps::downloadsShown() const {
    auto* screen = qobject_cast<MyDownloadVC*>(top());
    // Two rows are expected: the song and the video.
    return screen != nullptr && rowsShown(screen->collectionView, 2);
}

void LibraryTourSteps::openFavourites() {
    coordinator_->gotoFavourite();
}

bool LibraryTourSteps::favouritesShown() const {
    // The synced favourites carry the provider's own picture addresses, which
    // the stub does not serve: their rows show no artwork.
    auto* screen = qobject_cast<FavouriteContentVC*>(top());
    return screen != nullptr && screen->collectionView->numberOfItems(0) >= 2;
}
