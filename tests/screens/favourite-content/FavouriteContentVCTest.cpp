/*
 * Tests FavouriteContentVC over a store seeded with ten favourites of mixed content types. A row
 * of chips filters the list by type; choosing one goes through the adapter's didSelectItem and
 * re-reads the store. Tapping a row can play songs or episodes among their kind, open the video
 * player, or open an album, playlist, artist or show page. The more menu adds or removes
 * favourites: it updates the store and toasts at once. For a signed-in user it also sends one
 * request to the favourite path.
 */
#include "screens/favourite-content/FavouriteContentVC.h"

#include "../LibraryFixture.h"

#include "common/MoreMenuModel.h"
#include "common/TextKeys.h"
#include "common/VideoSongCell.h"
#include "core/AppData.h"
#include "screens/favourite-content/cells/FavHeaderCell.h"
#include "ui/Label.h"
#include "ui/TextMeasurer.h"

#include "WaitUntilSettled.h"

namespace varnoli::test {
namespace {

constexpr auto kFavouritePath = "/api/v5/Favourite";

class FavouriteContentVCTest : public LibraryScreenTest {
protected:
    void SetUp() override {
        LibraryScreenTest::SetUp();
        // Type letters are seeded in several cases to probe the chip filters. Item 9 is the only
        // one with an empty third argument; the show test relies on it as an episode without a
        // play URL.
        for (const SongDataModel& item :
             {libraryItem("1", "S"), libraryItem("2", "V"), libraryItem("3", "R"), libraryItem("4", "A"),
              libraryItem("5", "PDJG"), libraryItem("6", "pd"), libraryItem("7", "P"), libraryItem("8", "S"),
              libraryItem("9", "PD", QString()), libraryItem("10", "VD")}) {
            store().addToFavourite(item);
        }
    }

    FavouriteContentVC& open() {
        coordinator->gotoFavourite();
        return opened<FavouriteContentVC>();
    }

    // Calls the adapter's selection handler directly instead of clicking a chip.
    static void chooseChip(FavouriteContentVC& screen, int at) {
        screen.adapter->didSelectItem(*screen.headerCollectionView, {0, at});
    }

    static FavHeaderCell* chip(FavouriteContentVC& screen, int at) {
        return qobject_cast<FavHeaderCell*>(screen.headerCollectionView->cellForItem({0, at}));
    }
};

// Every id in stored order, which is what the "All" chip shows.
const QStringList kAll{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

TEST_F(FavouriteContentVCTest, OpensOnEveryFavouriteUnderTheChosenAllChip) {
    FavouriteContentVC& screen = open();
    EXPECT_EQ(shownIds(screen), kAll);

    QStringList names;
    for (const FavHeader& header : screen.adapter->headerDatasource) {
        names << header.name;
    }
    EXPECT_EQ(names, QStringList({"All", "Songs", "Videos", "Albums", "Artist", "Podcast", "Playlist"}));
    ASSERT_NE(chip(screen, 0), nullptr);
    EXPECT_TRUE(chip(screen, 0)->isSelected());
    // Only the selected chip shows its divider and a bold title.
    EXPECT_FALSE(chip(screen, 0)->divider->isHidden());
    EXPECT_EQ(chip(screen, 0)->labelTitle->font().weight, ui::Font::Weight::Bold);
    EXPECT_TRUE(chip(screen, 1)->divider->isHidden());

    // Half as wide again as the name, as high as the chip row.
    const double nameWidth =
        ui::TextMeasurer::current().measure(QStringLiteral("Songs"), ui::Label().font(), 0, 1).width();
    const QRectF songsChip = screen.headerCollectionView->frameForItem({0, 1}).value_or(QRectF());
    // The name is measured in a default Label's font on one line.
    EXPECT_DOUBLE_EQ(songsChip.width(), nameWidth * 1.5);
    EXPECT_EQ(songsChip.height(), screen.headerCollectionView->bounds().height());
}

struct ChipCase {
    int chip;
    QStringList shown;
};

TEST_F(FavouriteContentVCTest, EachChipShowsTheFavouritesOfItsType) {
    FavouriteContentVC& screen = open();
    // Traced: Songs keeps the "S" items 1 and 8. Videos keeps only 2, not "VD". Podcast keeps 5
    // and 9 but not "pd". Playlist keeps only 7, so "P" is not matched as a prefix of "PDJG" or
    // "PD".
    const ChipCase chips[] = {
        {1, {"1", "8"}}, {2, {"2"}},      {3, {"3"}},
        {4, {"4"}},      {5, {"5", "9"}},  // beginning with "PD", in that letter case
        {6, {"7"}},      {0, kAll},
    };
    for (const ChipCase& c : chips) {
        chooseChip(screen, c.chip);
        EXPECT_EQ(shownIds(screen), c.shown) << c.chip;
    }
}

TEST_F(FavouriteContentVCTest, VideosAreTallerRowsAndEverythingElseASongRow) {
    FavouriteContentVC& screen = open();
    // Row 1 is the "V" item at 72 high; other rows, including the "A" artist at row 3 drawn as a
    // SongsCell, are 64. All rows are 375 wide minus 32.
    EXPECT_EQ(screen.collectionView->frameForItem({0, 0})->size(), QSizeF(375 - 32, 64));
    EXPECT_EQ(screen.collectionView->frameForItem({0, 1})->size(), QSizeF(375 - 32, 72));
    EXPECT_EQ(screen.collectionView->frameForItem({0, 3})->size(), QSizeF(375 - 32, 64));
    EXPECT_NE(qobject_cast<SongsCell*>(screen.collectionView->cellForItem({0, 3})), nullptr);

    auto* video = qobject_cast<VideoSongCell*>(screen.collectionView->cellForItem({0, 1}));
    ASSERT_NE(video, nullptr);
    // The video cell's more button opens the menu for that item, marked as coming from Favourite.
    video->onMoreButtonPressed();
    const auto* menu = qobject_cast<MoreMenuVC*>(sheets().displayed());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->contentData->toSongDataModel().contentID, QStringLiteral("2"));
    EXPECT_EQ(menu->menuFrom, MenuFromType::Favourite);
}

TEST_F(FavouriteContentVCTest, SongsVideosAndEpisodesPlayAmongTheirKind) {
    FavouriteContentVC& screen = open();
    // Row 7 is id 8, played among the two "S" songs at index 1.
    tapRow(screen, 7);
    ASSERT_EQ(player().plays.size(), 1);
    ASSERT_EQ(player().plays[0].songs.size(), 2);
    EXPECT_EQ(player().plays[0].index, 1);

    tapRow(screen, 4);  // an episode with a play URL, among "PDJG" and "pd"
    ASSERT_EQ(player().plays.size(), 2);
    EXPECT_EQ(player().plays[1].songs.size(), 2);
    // Row 4 is id 5, first of its pair of episodes, so it plays at index 0.
    EXPECT_EQ(player().plays[1].index, 0);

    tapRow(screen, 1);
    const auto* videos = valuesOf<MusicVideoPlayerVCValues>(top());
    ASSERT_NE(videos, nullptr);
    // The video row opens the video player holding only that one video.
    EXPECT_EQ(videos->videos.size(), 1);
}

// The page a tapped favourite opens: the item itself, by its own id.
TEST_F(FavouriteContentVCTest, ShowsAlbumsPlaylistsAndArtistsOpenTheirOwnPage) {
    FavouriteContentVC& screen = open();
    tapRow(screen, 8);  // an episode without a play URL: its show
    const auto* show = valuesOf<PodcastAudioVCValues>(top());
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->isShow);
    // Popping without animation before the next tap keeps top() on the page just opened.
    coordinator->pop(false);

    // Rows 2 and 6 open album details with their own id and type, "R" and "P".
    const std::pair<int, const char*> pages[] = {{2, "R"}, {6, "P"}};
    for (const auto& [row, type] : pages) {
        tapRow(screen, row);
        const auto* album = valuesOf<AlbumDetailsVCValues>(top());
        ASSERT_NE(album, nullptr);
        EXPECT_EQ(album->albumData->contentID, screen.adapter->dataSource.at(row).contentID);
        EXPECT_EQ(album->albumData->contentType, QString::fromLatin1(type));
        coordinator->pop(false);
    }

    tapRow(screen, 3);
    const auto* artist = valuesOf<ArtistDetailsVCValues>(top());
    ASSERT_NE(artist, nullptr);
    EXPECT_EQ(artist->artistDetails->contentID, QStringLiteral("4"));
    // An artist opened from favourites carries no other artists.
    EXPECT_TRUE(artist->otherArtist.isEmpty());
    coordinator->pop(false);

    tapRow(screen, 9);  // a video podcast opens nothing
    EXPECT_EQ(top(), &screen);
}

// One parameterised change: which chip is chosen, which row under it gets which menu action, the
// ids expected afterwards and the request method expected.
struct FavouriteChange {
    const char* name;
    int chip;
    int row;
    MenuItemType action;
    QStringList shown;
    const char* method;
};

// After a change the list is the chosen chip's favourites as stored: an
// added item stays, a removal under "All" still shows every type.
const FavouriteChange kChanges[] = {
    {"RemoveUnderAll",
     0,
     0,
     MenuItemType::removeFavourite,
     {"2", "3", "4", "5", "6", "7", "8", "9", "10"},
     "DELETE"},
    {"RemoveUnderSongs", 1, 1, MenuItemType::removeFavourite, {"1"}, "DELETE"},
    {"AddUnderSongs", 1, 0, MenuItemType::addFavourite, {"1", "8"}, "POST"},
};

class FavouriteChangeTest : public FavouriteContentVCTest,
                            public ::testing::WithParamInterface<FavouriteChange> {};

TEST_P(FavouriteChangeTest, ReReadsTheChosenChipAndTellsTheServer) {
    const FavouriteChange& change = GetParam();
    // A login token lets the change reach the server. The list and toast are checked before
    // waiting because both change at once.
    AppData::shared().setLoginToken(QStringLiteral("session-7"));
    FavouriteContentVC& screen = open();
    chooseChip(screen, change.chip);
    chooseInMenu(screen, change.row, change.action);
    EXPECT_EQ(shownIds(screen), change.shown);
    EXPECT_EQ(toasts().texts, QStringList{MoreMenuModel::of(change.action).title});
    ASSERT_TRUE(waitUntilSettled());
    const auto sent = provider.requestsTo(kFavouritePath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, change.method);
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Changes, FavouriteChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(FavouriteContentVCTest, WithoutASignedInUserAFavouriteChangeOnlyToasts) {
    FavouriteContentVC& screen = open();
    chooseInMenu(screen, 0, MenuItemType::removeFavourite);
    // Without a token, only the not-logged-in toast appears; the store, the list and the server
    // are left unchanged.
    EXPECT_EQ(toasts().texts, QStringList{userNotLogInMessage()});
    EXPECT_EQ(shownIds(screen), kAll);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_TRUE(provider.requestsTo(kFavouritePath).empty());
}

TEST_F(FavouriteContentVCTest, AnEmptyStoreShowsTheChipsAndNoRows) {
    for (const QString& id : kAll) {
        // Emptying the store still leaves all seven chips, with "All" selected and no rows.
        store().removeFavourite(id);
    }
    FavouriteContentVC& screen = open();
    EXPECT_TRUE(shownIds(screen).isEmpty());
    EXPECT_EQ(screen.headerCollectionView->numberOfItems(0), 7);
    EXPECT_TRUE(chip(screen, 0)->isSelected());
}

}  // namespace
}  // namespace varnoli::test
