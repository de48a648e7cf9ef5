// The search list's rows: which cell, title and size each kind of section
// gets, how hits become items, and where a tap leads.
#include "common/section-rows/HomeTrendingVideoCell.h"
#include "screens/search/SearchAdapter.h"
#include "screens/search/SearchHits.h"
#include "screens/search/cells/AlbumSearchCell.h"
#include "screens/search/cells/ArtistSearchCell.h"
#include "screens/search/cells/SearchTopCell.h"
#include "screens/search/cells/TrackSearchCell.h"
#include "screens/search/cells/TrendingVideoCell.h"
#include "screens/search/cells/WeeklyTrendingCell.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/StackView.h"

#include "../../ui/UiTest.h"
#include "QtPrinters.h"
#include "SearchFixtures.h"

namespace varnoli::test {
namespace {

// Stands in for the search screen: it hands the adapter a recording coordinator and records each
// chip kind pressed, in order.
class FakeSearchScreen : public SearchAdapterProtocol {
public:
    std::shared_ptr<MainCoordinator> coordinator() const override { return router; }
    void onTopSearchPressed(const TopSearchType& type) override { chips << type.kind; }

    // A shared pointer, so a test can reset it to simulate the router having gone away.
    std::shared_ptr<RecordingCoordinator> router = std::make_shared<RecordingCoordinator>();
    QList<TopSearchType::Case> chips;
};

class SearchAdapterTest : public UiTest {
protected:
    // Cells must be registered before the collection view dequeues any. The 375-wide frame is what
    // the size expectations below rely on.
    SearchAdapterTest() {
        SearchAdapter::registerCells(*collection);
        collection->setFrame(QRectF(0, 0, 375, 812));
        collection->setDataSource(&adapter);
        collection->setDelegate(&adapter);
    }

    // Puts the adapter in search mode with the given sections as rows, then reloads and lays out
    // so each row's cell exists.
    void showSections(QList<SearchModel> sections) {
        adapter.searchDataSource = std::move(sections);
        adapter.isSearch = true;
        collection->reloadData();
        collection->layoutIfNeeded();
    }

    template <class Row>
    Row* row(int item) {
        // Asks the adapter itself for the cell. The cast returns null when the row is of another
        // class, which the tests use to check the row kind.
        return qobject_cast<Row*>(adapter.cellForItem(*collection, {0, item}));
    }

    FakeSearchScreen screen;
    // Built after `screen`, because members initialize in declaration order and the adapter keeps
    // a pointer to it.
    SearchAdapter adapter{&screen};
    std::unique_ptr<ui::CollectionView> collection{ui::make<ui::CollectionView>()};
};

TEST_F(SearchAdapterTest, TrendingModeShowsTheChipsTheSongsAndTheVideos) {
    // With `isSearch` still false, the adapter shows trending mode: a chip strip, one weekly-songs
    // row and one videos row, three items in all.
    adapter.weeklyTrending = {songOfHit(hit("1", "S")), songOfHit(hit("2", "S"))};
    adapter.trendingVideo = {videoOfHit(hit("3", "V"))};
    EXPECT_EQ(adapter.numberOfItems(*collection, 0), 3);
    EXPECT_NE(row<SearchTopCell>(0), nullptr);
    ASSERT_NE(row<WeeklyTrendingCell>(1), nullptr);
    EXPECT_EQ(row<WeeklyTrendingCell>(1)->dataSource.size(), 2);
    ASSERT_NE(row<TrendingVideoCell>(2), nullptr);
    EXPECT_EQ(row<TrendingVideoCell>(2)->titleLabel->text(), "Trending Videos");
    // The chip strip is inset to 343 wide. The two trending rows take the full 375 width of the
    // frame.
    EXPECT_EQ(adapter.sizeForItem(*collection, {0, 0}), QSizeF(343, 150));
    EXPECT_EQ(adapter.sizeForItem(*collection, {0, 1}), QSizeF(375, 190));
    EXPECT_EQ(adapter.sizeForItem(*collection, {0, 2}), QSizeF(375, 280));
}

TEST_F(SearchAdapterTest, EachKindOfSectionGetsItsCellTitleAndSize) {
    struct Case {
        QString type;
        const char* cellClass;
        QString title;
        QSizeF size;
    };
    // Each section type maps to a row class, a title and a size. The hits are given content type
    // "X", so only the section's type chooses the row. Types without a row here (P, B, PDJG, VD
    // and anything unknown) get a plain cell and a zero size, so they take no space.
    const QList<Case> cases = {
        {"A", "varnoli::ArtistSearchCell", "Artist", {343, 170}},
        {"R", "varnoli::AlbumSearchCell", "Album", {343, 208}},
        {"S", "varnoli::TrackSearchCell", "Track", {343, 208}},
        {"PT", "varnoli::TrackSearchCell", "Podcast Track", {343, 208}},
        {"PS", "varnoli::AlbumSearchCell", "Podcast Show", {343, 180}},
        {"pe", "varnoli::AlbumSearchCell", "Podcast Episode", {343, 180}},
        {"V", "varnoli::HomeTrendingVideoCell", "Video", {343, 200}},
        {"P", "varnoli::ui::CollectionViewCell", {}, {0, 0}},
        {"B", "varnoli::ui::CollectionViewCell", {}, {0, 0}},
        {"PDJG", "varnoli::ui::CollectionViewCell", {}, {0, 0}},
        {"VD", "varnoli::ui::CollectionViewCell", {}, {0, 0}},
        {"unknown", "varnoli::ui::CollectionViewCell", {}, {0, 0}},
    };
    for (const Case& c : cases) {
        // Each pass replaces the adapter's sections with a single section of two hits.
        showSections({section(c.type, {hit("11", "X"), hit("12", "X")})});
        ui::CollectionViewCell* cell = adapter.cellForItem(*collection, {0, 0});
        EXPECT_STREQ(cell->metaObject()->className(), c.cellClass) << c.type.toStdString();
        // Only titled rows have a label and an inner list; the plain cells skip these two checks.
        if (auto* titled = qobject_cast<HomeRowCell*>(cell)) {
            EXPECT_EQ(titled->titleLabel->text(), c.title) << c.type.toStdString();
            // Both hits become items of the row's inner collection view.
            EXPECT_EQ(titled->collectionView->numberOfItems(0), 2) << c.type.toStdString();
        }
        EXPECT_EQ(adapter.sizeForItem(*collection, {0, 0}), c.size) << c.type.toStdString();
    }
}

TEST_F(SearchAdapterTest, OnlySectionsWithHitsGetARowInTheFixedOrderWhateverTheirType) {
    SearchData data;
    // The fields are assigned deliberately out of their display order and with types that do not
    // match their field names. The result shows that rows follow a fixed field order: artist,
    // podcast episode, podcast show, then podcast track. An album with no hits and an empty video
    // model are both dropped.
    data.podcastTrack = section("S", {hit("7", "S")});
    data.artist = section("A", {hit("1", "A")});
    data.album = section("R", {});
    data.video = SearchModel{};
    data.podcastEpisode = section("PE", {hit("5", "PD")});
    data.podcastShow = section("PE", {hit("6", "PD")});
    // `setSearchData` builds `searchDataSource` and switches the adapter into search mode.
    adapter.setSearchData(data);

    EXPECT_TRUE(adapter.isSearch);
    QStringList types;
    for (const SearchModel& shown : adapter.searchDataSource) {
        types << *shown.type;
    }
    EXPECT_EQ(types, QStringList({"A", "PE", "PE", "S"}));
    EXPECT_EQ(adapter.numberOfItems(*collection, 0), 4);
}

TEST_F(SearchAdapterTest, ResultTapsOpenThePageOfTheirKind) {
    SearchContent episode = hit("500", "PDJG");
    episode.albumID = QStringLiteral("77");
    // Seven sections, one row each, in this order: artist, album, track, podcast show, podcast
    // episode, video and podcast track.
    showSections({section("A", {hit("1", "A"), hit("2", "A")}), section("R", {hit("3", "R")}),
                  section("S", {hit("4", "S"), hit("5", "S")}), section("PS", {hit("6", "PDJG")}),
                  section("PE", {episode}), section("V", {hit("8", "V"), hit("9", "V")}),
                  section("PT", {hit("10", "PDJG"), hit("11", "PDJG")})});

    // Tapping the second artist opens that artist. The other-artists list reported in the route is
    // empty.
    row<ArtistSearchCell>(0)->didSelectItem(*row<ArtistSearchCell>(0)->collectionView, {0, 1});
    row<AlbumSearchCell>(1)->didSelectItem(*row<AlbumSearchCell>(1)->collectionView, {0, 0});
    // Tracks open the player on all the row's songs, starting at the tapped one: 1 of 2.
    row<TrackSearchCell>(2)->didSelectItem(*row<TrackSearchCell>(2)->collectionView, {0, 1});
    // A podcast-show hit opens the podcast screen in show mode, using the hit's own id.
    row<AlbumSearchCell>(3)->didSelectItem(*row<AlbumSearchCell>(3)->collectionView, {0, 0});
    // A podcast-episode hit opens the podcast screen with its `albumID`, 77, not with its content
    // id, 500.
    row<AlbumSearchCell>(4)->didSelectItem(*row<AlbumSearchCell>(4)->collectionView, {0, 0});
    row<HomeTrendingVideoCell>(5)->didSelectItem(*row<HomeTrendingVideoCell>(5)->collectionView, {0, 1});
    row<TrackSearchCell>(6)->didSelectItem(*row<TrackSearchCell>(6)->collectionView, {0, 0});

    EXPECT_EQ(screen.router->routes,
              QStringList({"artist: 2, 0 others", "album: 3", "player: 1 of 2", "podcast: 6 show",
                           "podcast: 77", "video player: 1 of 2", "player: 0 of 2"}));
    // The podcast-track row hands the player songs built from its hits, first "10", with no
    // `trackType` set.
    EXPECT_EQ(screen.router->lastSongs.front().contentID, "10");
    EXPECT_FALSE(screen.router->lastSongs.front().trackType.has_value());
    // Result video rows hide their see-all control.
    EXPECT_TRUE(row<HomeTrendingVideoCell>(5)->seeAllStackView->isHidden());
}

TEST_F(SearchAdapterTest, TrendingTapsPlayTheRowAndChipsGoToTheScreen) {
    adapter.weeklyTrending = {songOfHit(hit("1", "S")), songOfHit(hit("2", "S"))};
    adapter.trendingVideo = {videoOfHit(hit("3", "V"))};
    collection->reloadData();
    collection->layoutIfNeeded();

    // The tapped weekly song plays from index 1 of the two songs.
    row<WeeklyTrendingCell>(1)->didSelectItem(*row<WeeklyTrendingCell>(1)->collectionView, {0, 1});
    row<TrendingVideoCell>(2)->didSelectItem(*row<TrendingVideoCell>(2)->collectionView, {0, 0});
    // The second chip is the Video chip. Chip taps go to the screen's `onTopSearchPressed` and add
    // no route.
    row<SearchTopCell>(0)->didSelectItem(*row<SearchTopCell>(0)->collectionView, {0, 1});

    EXPECT_EQ(screen.router->routes, QStringList({"player: 1 of 2", "video player: 0 of 1"}));
    EXPECT_EQ(screen.chips, QList<TopSearchType::Case>({TopSearchType::Video}));
}

TEST_F(SearchAdapterTest, TapsDoNothingOnceTheScreenOrItsRouterIsGone) {
    showSections({section("A", {hit("1", "A")})});
    auto* artists = row<ArtistSearchCell>(0);
    // Keeps the recorder alive to inspect after the screen's handle to it is reset.
    const std::shared_ptr<RecordingCoordinator> router = screen.router;
    screen.router.reset();
    // With the screen's router now null, the tap must route nowhere.
    artists->didSelectItem(*artists->collectionView, {0, 0});

    // An adapter with no screen at all must also ignore taps on its rows.
    SearchAdapter orphan{nullptr};
    orphan.searchDataSource = adapter.searchDataSource;
    orphan.isSearch = true;
    auto* orphanRow = qobject_cast<ArtistSearchCell*>(orphan.cellForItem(*collection, {0, 0}));
    orphanRow->didSelectItem(*orphanRow->collectionView, {0, 0});
    // Neither tap reached the recorder.
    EXPECT_TRUE(router->routes.isEmpty());
}

// Each conversion takes the more specific field when it is set and falls back to the hit's own
// fields otherwise. An artist takes `artistID`, then `contentID`. An album takes `albumID`, then
// `contentID`, with empty strings for a missing artist or play URL. A song always drops
// `trackType`. A video keeps the hit's content type and `trackType`, putting the artist name in
// `artist` and leaving `artistname` unset.
TEST(SearchHitsTest, HitsBecomeTheItemsOfTheirRows) {
    SearchContent bare = hit("9", "R");
    SearchContent full = hit("8", "S");
    full.artist = QStringLiteral("Named");
    full.artistID = QStringLiteral("31");
    full.albumID = QStringLiteral("41");
    full.trackType = QStringLiteral("NA");
    full.playURL = QStringLiteral("song.mp3");

    EXPECT_EQ(artistOfHit(bare).artistID, "9");
    EXPECT_EQ(artistOfHit(bare).artistName, std::nullopt);
    EXPECT_EQ(artistOfHit(full).artistID, "31");
    EXPECT_EQ(artistOfHit(full).artistName, "Named");

    EXPECT_EQ(albumOfHit(bare).albumID, "9");
    EXPECT_EQ(albumOfHit(bare).artistname, "");
    EXPECT_EQ(albumOfHit(bare).artistID, "");
    EXPECT_EQ(albumOfHit(bare).playURL, "");
    EXPECT_EQ(albumOfHit(full).albumID, "41");
    EXPECT_EQ(albumOfHit(full).artistname, "Named");

    const SongDataModel song = songOfHit(full);
    EXPECT_EQ(song.artistname, "Named");
    EXPECT_EQ(song.trackType, std::nullopt);
    EXPECT_EQ(song.albumID, "41");
    EXPECT_EQ(song.playURL, "song.mp3");
    EXPECT_FALSE(song.isRBT);

    const VideoDataModel video = videoOfHit(full);
    EXPECT_EQ(video.artistname, std::nullopt);
    EXPECT_EQ(video.artist, "Named");
    EXPECT_EQ(video.type, "S");
    EXPECT_EQ(video.trackType, "NA");
}

}  // namespace
}  // namespace varnoli::test
