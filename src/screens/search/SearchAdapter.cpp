/*
 * Feeds the search page's collection view in one of two modes, chosen by isSearch. In trending
 * mode the three fixed rows follow TrendingRow's order. In results mode each kept section is one
 * row, and its content type picks the cell in resultRow, the title in titleOf and the height in
 * resultRowHeight. Each request dequeues a reused cell and sets anew whatever data and tap
 * closures it carries. Taps reach the coordinator through router, which asks the screen afresh
 * each time, so taps after the screen is gone do nothing.
 */
#include "screens/search/SearchAdapter.h"

#include "common/section-rows/HomeTrendingVideoCell.h"
#include "coordinator/MainCoordinator.h"
#include "models/ContentType.h"
#include "models/feature/PodcastAudioResponse.h"
#include "screens/search/SearchHits.h"
#include "screens/search/SearchSectionKey.h"
#include "screens/search/cells/AlbumSearchCell.h"
#include "screens/search/cells/ArtistSearchCell.h"
#include "screens/search/cells/SearchTopCell.h"
#include "screens/search/cells/TrackSearchCell.h"
#include "screens/search/cells/TrendingVideoCell.h"
#include "screens/search/cells/WeeklyTrendingCell.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/StackView.h"

namespace varnoli {

namespace {

// These are the item indexes of the trending rows; trendingRowCount is their number, 3.
enum TrendingRow { chips, songs, videos, trendingRowCount };

template <class Cell>
Cell& dequeue(ui::CollectionView& collection, const ui::IndexPath& path) {
    auto* cell = collection.dequeueReusableCell<Cell>(Cell::kReuseIdentifier, path);
    if (cell == nullptr) {
        qFatal("Search row cell load failed");
    }
    return *cell;
}

// The row title of each kind of result that has a row.
std::optional<SearchSectionKey> titleOf(ContentType kind) {
    switch (kind) {
        case ContentType::a:
            return SearchSectionKey::artist;
        case ContentType::r:
            return SearchSectionKey::album;
        case ContentType::s:
            return SearchSectionKey::track;
        case ContentType::pt:
            return SearchSectionKey::podcastTrack;
        case ContentType::ps:
            return SearchSectionKey::podcastShow;
        case ContentType::pe:
            return SearchSectionKey::podcastEpisode;
        case ContentType::v:
            return SearchSectionKey::video;
        // Any other type gets no title; resultRow then gives it a plain cell, which sizeForItem
        // shrinks to zero.
        default:
            return std::nullopt;
    }
}

// Must give a positive height to every type that titleOf names, or a titled row would be sized to
// nothing; 0 marks the untitled types.
double resultRowHeight(ContentType kind) {
    switch (kind) {
        case ContentType::a:
            return 170;
        case ContentType::r:
        case ContentType::s:
        case ContentType::pt:
            return 208;
        case ContentType::ps:
        case ContentType::pe:
            return 180;
        case ContentType::v:
            return 200;
        default:
            return 0;
    }
}

ContentType kindOf(const SearchModel& section) {
    return ContentType(section.type.value_or(QString()));
}

template <class Item>
QList<std::any> anyItems(const QList<Item>& items) {
    return QList<std::any>(items.cbegin(), items.cend());
}

}  // namespace

void SearchAdapter::registerCells(ui::CollectionView& collection) {
    collection.registerCell<SearchTopCell>(SearchTopCell::kReuseIdentifier);
    collection.registerCell<WeeklyTrendingCell>(WeeklyTrendingCell::kReuseIdentifier);
    collection.registerCell<TrendingVideoCell>(TrendingVideoCell::kReuseIdentifier);
    collection.registerCell<ArtistSearchCell>(ArtistSearchCell::kReuseIdentifier);
    collection.registerCell<AlbumSearchCell>(AlbumSearchCell::kReuseIdentifier);
    collection.registerCell<TrackSearchCell>(TrackSearchCell::kReuseIdentifier);
    collection.registerCell<HomeTrendingVideoCell>(HomeTrendingVideoCell::kReuseIdentifier);
    collection.registerCell<ui::CollectionViewCell>(kPlainCellIdentifier);
}

void SearchAdapter::setSearchData(const SearchData& data) {
    searchDataSource = sectionsWithHits(data);
    isSearch = true;
}

int SearchAdapter::numberOfItems(ui::CollectionView&, int) {
    // The section argument is ignored, because everything lives in one section.
    return isSearch ? int(searchDataSource.size()) : trendingRowCount;
}

ui::CollectionViewCell* SearchAdapter::cellForItem(ui::CollectionView& collection,
                                                   const ui::IndexPath& path) {
    return isSearch ? resultRow(collection, path) : trendingRow(collection, path);
}

std::optional<QSizeF> SearchAdapter::sizeForItem(ui::CollectionView&, const ui::IndexPath& path) {
    const double width = ui::Screen::width();
    if (isSearch) {
        // Result rows are inset 16 points on each side: on a 390-point screen an artist row is 358
        // by 170, and an untitled type gets 0 by 0.
        const double height = resultRowHeight(kindOf(searchDataSource.at(path.item)));
        return height > 0 ? QSizeF(width - 32, height) : QSizeF(0, 0);
    }
    // Among the trending rows, the chips row is inset like the results, while the songs and videos
    // rows span the full width.
    switch (path.item) {
        case chips:
            return QSizeF(width - 32, 150);
        case songs:
            return QSizeF(width, 190);
        default:
            return QSizeF(width, 280);
    }
}

ui::CollectionViewCell* SearchAdapter::trendingRow(ui::CollectionView& collection,
                                                   const ui::IndexPath& path) {
    switch (path.item) {
        case chips: {
            auto& row = dequeue<SearchTopCell>(collection, path);
            row.onSearchPressed = [this](const TopSearchType& type) {
                if (SearchAdapterProtocol* screen = delegate.get()) {
                    screen->onTopSearchPressed(type);
                }
            };
            return &row;
        }
        case songs: {
            auto& row = dequeue<WeeklyTrendingCell>(collection, path);
            // The lists are copied in and the inner collection reloaded every time, so a reused
            // row always shows the adapter's current trending data.
            row.dataSource = weeklyTrending;
            row.collectionView->reloadData();
            row.onItemPressed = [this](int index, const QList<SongDataModel>& songs) {
                if (const auto coordinator = router()) {
                    coordinator->openMusicPlayer(songs, index, std::nullopt, false);
                }
            };
            return &row;
        }
        default: {
            auto& row = dequeue<TrendingVideoCell>(collection, path);
            row.dataSource = trendingVideo;
            row.collectionView->reloadData();
            row.titleLabel->setText(QStringLiteral("Trending Videos"));
            row.onItemPressed = [this](int index, const QList<VideoDataModel>& videos) {
                if (const auto coordinator = router()) {
                    coordinator->gotoMusicVideoPlayer(videos, index);
                }
            };
            return &row;
        }
    }
}

ui::CollectionViewCell* SearchAdapter::resultRow(ui::CollectionView& collection, const ui::IndexPath& path) {
    const SearchModel& section = searchDataSource.at(path.item);
    // A section without a data list counts as having no hits.
    const QList<SearchContent> hits = section.data.value_or(QList<SearchContent>());
    const ContentType kind = kindOf(section);
    const std::optional<SearchSectionKey> title = titleOf(kind);
    // Untitled types get the registered plain cell and nothing else.
    if (!title) {
        return collection.dequeueReusableCell(kPlainCellIdentifier, path);
    }

    HomeRowCell* row = nullptr;
    switch (kind) {
        case ContentType::a: {
            auto& artists = dequeue<ArtistSearchCell>(collection, path);
            artists.dataSourceList = itemsOfHits(hits, &artistOfHit);
            artists.onItemPressed = [this](const ArtistDataModel& artist) {
                if (const auto coordinator = router()) {
                    coordinator->gotoArtistDetails(artist, {});
                }
            };
            row = &artists;
            break;
        }
        case ContentType::r: {
            auto& albums = dequeue<AlbumSearchCell>(collection, path);
            albums.dataSourceList = anyItems(itemsOfHits(hits, &albumOfHit));
            albums.onItemPressed = [this](const std::any& item) {
                const auto* album = std::any_cast<AlbumDataModel>(&item);
                if (const auto coordinator = router(); coordinator && album != nullptr) {
                    coordinator->gotoAlbumDetails(*album);
                }
            };
            row = &albums;
            break;
        }
        case ContentType::ps:
        case ContentType::pe: {
            auto& episodes = dequeue<AlbumSearchCell>(collection, path);
            episodes.dataSourceList = anyItems(itemsOfHits(hits, &EpisodeModel::fromSearchContent));
            // Shows and episodes share the episode model and cell. Whether the row is a show is
            // fixed when the row is configured, and it is passed on to the coordinator with the
            // tapped episode.
            episodes.onItemPressed = [this, isShow = kind == ContentType::ps](const std::any& item) {
                const auto* episode = std::any_cast<EpisodeModel>(&item);
                if (const auto coordinator = router(); coordinator && episode != nullptr) {
                    coordinator->gotoPodcastAudio(*episode, isShow);
                }
            };
            row = &episodes;
            break;
        }
        case ContentType::v: {
            auto& videos = dequeue<HomeTrendingVideoCell>(collection, path);
            videos.trendingVideos = itemsOfHits(hits, &videoOfHit);
            // Result rows hide the see-all control and give it an empty action, replacing whatever
            // a reused cell held.
            videos.seeAllStackView->setHidden(true);
            videos.seeAllPressed = [] {};
            // The hits are captured by value and converted again on tap, so the player gets the
            // videos this row was built from, even after a new search.
            videos.onItemPressed = [this, hits](int index) {
                if (const auto coordinator = router()) {
                    coordinator->gotoMusicVideoPlayer(itemsOfHits(hits, &videoOfHit), index);
                }
            };
            row = &videos;
            break;
        }
        // Only songs and podcast tracks reach here: every other titled type has its own case, and
        // untitled types returned above.
        default: {  // songs and podcast tracks
            auto& tracks = dequeue<TrackSearchCell>(collection, path);
            tracks.dataSourceList = itemsOfHits(hits, &songOfHit);
            tracks.onItemPressed = [this](int index, const QList<SongDataModel>& songs) {
                if (const auto coordinator = router()) {
                    coordinator->openMusicPlayer(songs, index, std::nullopt, false);
                }
            };
            row = &tracks;
            break;
        }
    }
    // Every case sets row, so the shared title and reload apply to all titled kinds; the inner
    // reload shows the list assigned above.
    row->titleLabel->setText(localized(*title));
    row->collectionView->reloadData();
    return row;
}

std::shared_ptr<MainCoordinator> SearchAdapter::router() const {
    // This is null when the screen is gone; otherwise it is whatever coordinator the screen hands
    // out, which may itself be null.
    SearchAdapterProtocol* screen = delegate.get();
    return screen != nullptr ? screen->coordinator() : nullptr;
}

}  // namespace varnoli
