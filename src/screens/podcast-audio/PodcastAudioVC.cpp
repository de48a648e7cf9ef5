/*
 * Runs the podcast page. On load it creates the view model and adapter, registers every cell and
 * header the adapter dequeues, and asks for the route's episode or show. Replies come back through
 * onSuccess, which rebuilds the adapter's data and reloads the list, and a tapped episode starts a
 * new request. Play, favourite and track-row actions go to the base page or the view model.
 */
#include "screens/podcast-audio/PodcastAudioVC.h"

#include "common/CommonFooter.h"
#include "common/SongsCell.h"
#include "common/detail-page/AlbumTopCell.h"
#include "common/detail-page/BiographyCell.h"
#include "screens/podcast-audio/cells/PodcastAudioEpisodeCell.h"
#include "ui/CollectionView.h"

namespace varnoli {

namespace {
constexpr double kListInset = 16;
}  // namespace

// A route without an episode falls back to a default EpisodeModel.
PodcastAudioVC::PodcastAudioVC(PodcastAudioVCValues values, std::shared_ptr<MainCoordinator> opener)
    : DetailPageVC(MenuFromType::Podcast, std::move(opener)),
      episode(values.episode.value_or(EpisodeModel{})),
      isShow(values.isShow) {}

PodcastAudioVC::~PodcastAudioVC() = default;

void PodcastAudioVC::viewDidLoad() {
    DetailPageVC::viewDidLoad();
    // The view model and adapter take this page as their delegate; both must exist before fetch,
    // whose reply uses them.
    vm = std::make_unique<PodcastAudioVM>(this);
    adapter = std::make_unique<PodcastAudioAdapter>(this, episode);
    // Each identifier must match what PodcastAudioAdapter dequeues, including the header and
    // footer kinds.
    collectionView->registerCell<AlbumTopCell>(QStringLiteral("AlbumTopCell"));
    collectionView->registerCell<BiographyCell>(BiographyCell::kReuseIdentifier);
    collectionView->registerCell<SongsCell>(QStringLiteral("SongsCell"));
    collectionView->registerCell<PodcastAudioEpisodeCell>(PodcastAudioEpisodeCell::kReuseIdentifier);
    collectionView->registerSupplementaryView<ui::CollectionReusableView>(
        ui::SupplementaryKind::Header, PodcastAudioAdapter::kHeaderIdentifier);
    collectionView->registerSupplementaryView<CommonFooter>(ui::SupplementaryKind::Footer,
                                                            CommonFooter::kReuseIdentifier);
    collectionView->setDataSource(adapter.get());
    collectionView->setDelegate(adapter.get());
    // No top inset, so the header card starts at the list's top edge.
    collectionView->setContentInset(ui::EdgeInsets{0, kListInset, kListInset, kListInset});
    // Fetched last, after the adapter is wired, so the reply can reload the list.
    vm->fetch(episode, isShow);
}

// The reply's last episode with tracks becomes the page's episode; the
// episodes without tracks fill the strip. Without any tracks the page keeps
// its episode and rows, and only the strip changes.
void PodcastAudioVC::onSuccess(const std::any& value) {
    // Any other payload type is ignored.
    const auto* reply = std::any_cast<PodcastAudioResponse>(&value);
    if (reply == nullptr) {
        return;
    }
    // Cleared on every reply, so the strip shows only this reply's episodes without tracks.
    adapter->episodeList.clear();
    for (const EpisodeModel& item : reply->data.episodeList) {
        if (item.trackList.isEmpty()) {
            adapter->episodeList << item;
            continue;
        }
        // Each episode with tracks overwrites the one before; for example A (tracks), B (none), C
        // (tracks) gives C as the page's episode and B in the strip.
        episode = item;
        vm->content = SongDataModel::fromTrackList(item.trackList.front());
        adapter->dataSource = item.trackList;
        adapter->episode = item;
    }
    // An episode without its own details takes the reply's show text.
    if (adapter->episode.details.isEmpty()) {
        adapter->episode.details = reply->data.about;
    }
    collectionView->reloadData();
}

void PodcastAudioVC::onFailed(const QString& error) {
    showFailure(error);
}

void PodcastAudioVC::playFromHeader() {
    playFromStart();
}

bool PodcastAudioVC::toggleFavourite() {
    return vm->toggleFavourite();
}

// The page keeps what it shows until the tapped episode's reply arrives.
void PodcastAudioVC::selectEpisode(const EpisodeModel& tapped) {
    episode = tapped;
    // Always the one episode, even on a show page; the view model's counter drops any earlier
    // reply still in flight.
    vm->fetch(tapped, /*wholeShow=*/false);
}

void PodcastAudioVC::playTrack(const QList<SongDataModel>& list, int index) {
    playFrom(list, index);
}

RootModel PodcastAudioVC::playerRoot() const {
    // The player's root is the current episode's id as decimal text, with its content type.
    return RootModel{QString::number(episode.id), episode.contentType};
}

QList<SongDataModel> PodcastAudioVC::songs() const {
    return adapter->songList();
}

}  // namespace varnoli
