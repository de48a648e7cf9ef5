// The search page's row cells and its top-search strip, on their own.
#include "common/section-rows/SquareSubCell.h"
#include "models/AlbumDataModel.h"
#include "screens/search/cells/AlbumSearchCell.h"
#include "screens/search/cells/ArtistSearchCell.h"
#include "screens/search/cells/ChipSquareCell.h"
#include "screens/search/cells/SearchTopCell.h"
#include "screens/search/cells/TrackSearchCell.h"
#include "screens/search/cells/TrendingVideoCell.h"
#include "screens/search/cells/WeeklyTrendingCell.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/StackView.h"

#include "../../ui/UiTest.h"
#include "QtPrinters.h"

#include <memory>

namespace varnoli::test {
namespace {

// Title and subtitle both derive from `id`, so tile labels can be checked against them.
SongDataModel song(const QString& id) {
    SongDataModel item;
    item.contentID = id;
    item.title = QStringLiteral("Song ") + id;
    item.artistname = QStringLiteral("Singer ") + id;
    return item;
}

// Only the id and title are set; the video row tests need no more.
VideoDataModel video(const QString& id) {
    VideoDataModel item;
    item.contentID = id;
    item.title = QStringLiteral("Video ") + id;
    return item;
}

AlbumDataModel album(const QString& id) {
    AlbumDataModel item;
    item.contentID = id;
    item.title = QStringLiteral("Album ") + id;
    return item;
}

ArtistDataModel artist(const QString& id) {
    ArtistDataModel item;
    item.contentID = id;
    item.artistName = QStringLiteral("Artist ") + id;
    return item;
}

// Reads the size the row's layout delegate gives its first tile. The result is optional because a
// row may leave sizing to its layout.
template <class Row>
std::optional<QSizeF> tileSize(Row& row) {
    return row.sizeForItem(*row.collectionView, {0, 0});
}

class SearchRowsTest : public UiTest {};

TEST_F(SearchRowsTest, TilesTakeTheSizesAndSpacingOfTheirRow) {
    // Each row is made at the frame size the search page gives it, which the tile sizes below
    // depend on.
    auto tracks = makeRow<TrackSearchCell>({343, 208});
    auto albums = makeRow<AlbumSearchCell>({343, 208});
    auto artists = makeRow<ArtistSearchCell>({343, 196});
    auto weekly = makeRow<WeeklyTrendingCell>({375, 190});
    auto videos = makeRow<TrendingVideoCell>({375, 280});

    EXPECT_EQ(tileSize(*tracks), QSizeF(104, 136));
    EXPECT_EQ(tileSize(*albums), QSizeF(104, 136));
    // Clearing `isHome` shrinks track and album tiles from 104×136 to 100×130.
    tracks->isHome = false;
    albums->isHome = false;
    EXPECT_EQ(tileSize(*tracks), QSizeF(100, 130));
    EXPECT_EQ(tileSize(*albums), QSizeF(100, 130));
    // Artist tiles are sized from the inner list's own frame, so it is set here to 160 high before
    // asking.
    artists->collectionView->setFrame(QRectF(0, 36, 343, 160));
    EXPECT_EQ(tileSize(*artists), QSizeF(88, 128));
    EXPECT_EQ(tileSize(*weekly), QSizeF(104, 136));
    EXPECT_EQ(tileSize(*videos), QSizeF(300, 230));

    // Result rows set 16-point spacing. Trending rows return no value and leave spacing to the
    // layout.
    EXPECT_EQ(tracks->minimumLineSpacing(*tracks->collectionView, 0), 16);
    EXPECT_EQ(artists->minimumInteritemSpacing(*artists->collectionView, 0), 16);
    EXPECT_EQ(weekly->minimumLineSpacing(*weekly->collectionView, 0), std::nullopt);
    EXPECT_EQ(videos->minimumInteritemSpacing(*videos->collectionView, 0), std::nullopt);
}

TEST_F(SearchRowsTest, ResultRowsAreCardsAndTrendingRowsArePlain) {
    auto tracks = makeRow<TrackSearchCell>({343, 208});
    auto weekly = makeRow<WeeklyTrendingCell>({375, 190});

    // Result rows are drawn as rounded shadowed cards with a "See All" button and a 16-point inset
    // on every side. Trending rows have none of these.
    EXPECT_EQ(tracks->layer().cornerRadius(), 16);
    EXPECT_TRUE(tracks->layer().hasVisibleShadow());
    EXPECT_EQ(tracks->seeAllButton->title(), "See All");
    EXPECT_EQ(tracks->collectionView->contentInset(), ui::EdgeInsets::all(16));
    EXPECT_EQ(weekly->layer().cornerRadius(), 0);
    EXPECT_FALSE(weekly->layer().hasVisibleShadow());
    EXPECT_TRUE(weekly->seeAllStackView->isHidden());
    EXPECT_EQ(weekly->collectionView->contentInset(), ui::EdgeInsets());
}

TEST_F(SearchRowsTest, TapsReportTheIndexWithTheListOrTheItemItself) {
    QStringList reports;
    auto tracks = makeRow<TrackSearchCell>({343, 208});
    // Tracks, weekly and video rows report the index together with their whole list. Album and
    // artist rows report only the tapped item.
    tracks->dataSourceList = {song("a"), song("b"), song("c")};
    tracks->onItemPressed = [&](int index, const QList<SongDataModel>& songs) {
        reports << QStringLiteral("track %1 of %2").arg(index).arg(songs.size());
    };
    auto weekly = makeRow<WeeklyTrendingCell>({375, 190});
    weekly->dataSource = {song("a"), song("b"), song("c")};
    weekly->onItemPressed = [&](int index, const QList<SongDataModel>& songs) {
        reports << QStringLiteral("weekly %1 of %2").arg(index).arg(songs.size());
    };
    auto videos = makeRow<TrendingVideoCell>({375, 280});
    videos->dataSource = {video("a"), video("b"), video("c")};
    videos->onItemPressed = [&](int index, const QList<VideoDataModel>& list) {
        reports << QStringLiteral("video %1 of %2").arg(index).arg(list.size());
    };
    auto albums = makeRow<AlbumSearchCell>({343, 208});
    // Album rows store their items as `std::any`, so the handler has to cast back to
    // `AlbumDataModel`.
    albums->dataSourceList = {std::any(album("a")), std::any(album("b")), std::any(album("c"))};
    albums->onItemPressed = [&](const std::any& item) {
        reports << QStringLiteral("album ") + std::any_cast<AlbumDataModel>(item).contentID;
    };
    auto artists = makeRow<ArtistSearchCell>({343, 170});
    artists->dataSourceList = {artist("a"), artist("b"), artist("c")};
    artists->onItemPressed = [&](const ArtistDataModel& item) {
        reports << QStringLiteral("artist ") + *item.contentID;
    };

    // Each row is tapped at index 2, its third and last item.
    tracks->didSelectItem(*tracks->collectionView, {0, 2});
    weekly->didSelectItem(*weekly->collectionView, {0, 2});
    videos->didSelectItem(*videos->collectionView, {0, 2});
    albums->didSelectItem(*albums->collectionView, {0, 2});
    artists->didSelectItem(*artists->collectionView, {0, 2});
    EXPECT_EQ(reports, QStringList({"track 2 of 3", "weekly 2 of 3", "video 2 of 3", "album c", "artist c"}));
}

TEST_F(SearchRowsTest, SeeAllDoesNothingUntilItsOwnerSetsItAndAnEmptyRowKeepsItsButton) {
    auto albums = makeRow<AlbumSearchCell>({343, 208});
    // The row has no items yet, so it is empty when the button is pressed.
    albums->collectionView->reloadData();
    EXPECT_EQ(albums->collectionView->numberOfItems(0), 0);
    // No `seeAllPressed` handler is set yet, so this press must do nothing and must not fail.
    albums->seeAllButton->sendActions(ui::Control::Event::TouchUpInside);
    // An empty row still shows its see-all button.
    EXPECT_FALSE(albums->seeAllButton->isHidden());

    int presses = 0;
    albums->seeAllPressed = [&] { ++presses; };
    albums->seeAllButton->sendActions(ui::Control::Event::TouchUpInside);
    EXPECT_EQ(presses, 1);
}

TEST_F(SearchRowsTest, SquareTilesNeverShowTheirMark) {
    auto tracks = makeRow<TrackSearchCell>({343, 208});
    auto albums = makeRow<AlbumSearchCell>({343, 208});
    auto weekly = makeRow<WeeklyTrendingCell>({375, 190});
    tracks->dataSourceList = {song("a")};
    albums->dataSourceList = {std::any(album("b"))};
    weekly->dataSource = {song("c")};
    // Track, album and weekly rows all use square tiles; each is reloaded and laid out so that its
    // first tile exists.
    for (HomeRowCell* row : std::initializer_list<HomeRowCell*>{tracks.get(), albums.get(), weekly.get()}) {
        row->collectionView->reloadData();
        row->collectionView->layoutIfNeeded();
        auto* tile = qobject_cast<SquareSubCell*>(row->collectionView->cellForItem({0, 0}));
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->markIV->isHidden());
    }
    auto* trackTile = qobject_cast<SquareSubCell*>(tracks->collectionView->cellForItem({0, 0}));
    // Track tiles show the song title over its artist name.
    EXPECT_EQ(trackTile->titleLabel->text(), "Song a");
    EXPECT_EQ(trackTile->subtitleLabel->text(), "Singer a");
}

TEST_F(SearchRowsTest, ChipsRunShortestFirstKeepingTheListedOrderOfEqualLengthsAndAreSizedByTheirText) {
    auto strip = makeRow<SearchTopCell>({343, 150});
    QStringList names;
    QList<double> widths;
    // Walks every chip in display order, collecting its name and the width its cell is given;
    // every chip is 32 high.
    for (int i = 0; i < strip->collectionView->numberOfItems(0); ++i) {
        names << strip->dataSource.at(i).name;
        widths << strip->sizeForItem(*strip->collectionView, {0, i})->width();
        EXPECT_EQ(strip->sizeForItem(*strip->collectionView, {0, i})->height(), 32);
    }
    // The fixed measurer gives 9 points a character at 18 points.
    EXPECT_EQ(names, QStringList({"Oren", "Video", "Artist", "Kestra", "Rumi Haddad"}));
    // Each width is the text width plus 16: "Oren" has 4 characters, 4 × 9 + 16 = 52, and "Rumi
    // Haddad" has 11, 11 × 9 + 16 = 115.
    EXPECT_EQ(widths, QList<double>({52, 61, 70, 70, 115}));

    strip->collectionView->layoutIfNeeded();
    auto* chip = qobject_cast<ChipSquareCell*>(strip->collectionView->cellForItem({0, 1}));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->titleLabel->text(), "Video");
    // Chips are outlined with a 1-point border and rounded at 8.
    EXPECT_EQ(chip->layer().borderWidth(), 1);
    EXPECT_EQ(chip->layer().cornerRadius(), 8);
}

TEST_F(SearchRowsTest, AChipTapHandsOutItsTypeWithTheFeaturedArtist) {
    auto strip = makeRow<SearchTopCell>({343, 150});
    // With no `onSearchPressed` set, the tap must be ignored.
    strip->didSelectItem(*strip->collectionView, {0, 0});  // nobody listens yet

    QStringList taps;
    strip->onSearchPressed = [&](const TopSearchType& type) {
        taps << QStringLiteral("%1 %2")
                    .arg(int(type.kind))
                    .arg(type.artist ? *type.artist->contentID : QString());
    };
    // Taps all five chips in display order.
    for (int i = 0; i < 5; ++i) {
        strip->didSelectItem(*strip->collectionView, {0, i});
    }
    // Featured chips carry their artist's content id, for example the first chip ("Oren") carries
    // FeaturedThree with 19. The Video and Artist chips carry no artist.
    EXPECT_EQ(taps, QStringList({QStringLiteral("%1 19").arg(TopSearchType::FeaturedThree),
                                 QStringLiteral("%1 ").arg(TopSearchType::Video),
                                 QStringLiteral("%1 ").arg(TopSearchType::Artist),
                                 QStringLiteral("%1 437").arg(TopSearchType::FeaturedTwo),
                                 QStringLiteral("%1 436").arg(TopSearchType::FeaturedOne)}));
}

TEST_F(SearchRowsTest, FeaturedNamesAreSettingsWithAnEnvironmentOverride) {
    // The override is read when the strip is built, so it is set just before `makeRow` and unset
    // right after, keeping it out of other tests.
    qputenv("VARNOLI_FEATURED_ARTIST_ONE", "Zed");
    auto strip = makeRow<SearchTopCell>({343, 150});
    qunsetenv("VARNOLI_FEATURED_ARTIST_ONE");
    EXPECT_EQ(strip->dataSource.front().name, "Zed");
    // The featured artist's preview image is built from the overridden name.
    EXPECT_EQ(strip->dataSource.front().type.artist->image,
              "https://images.varnoli.example/ArtistPreviewImageFile/Zed_<$size$>.jpg");
}

}  // namespace
}  // namespace varnoli::test
