/*
 * Tests the album details page as the coordinator opens it on the stubbed provider, with toasts
 * and sheets recorded and a recording player. The helpers open a page and wait for its loads, read
 * item frames and cells by section, and post the player's current-index broadcast. The tests check
 * which sections appear for each content type and how they are spaced, that only song rows select
 * and play, the header's play, toggle and share, the row menus and caller-tune offer, opening
 * another album, which row follows the player, and a failed load.
 */
#include "screens/album-details/AlbumDetailsVC.h"

#include "../ScreenTest.h"

#include "common/MoreMenuVC.h"
#include "common/SongsCell.h"
#include "common/detail-page/AlbumTopCell.h"
#include "common/detail-page/ArtistAlbumCell.h"
#include "screens/caller-tune/RBTSetVC.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

#include "RecordingHostNotifier.h"
#include "WaitUntilSettled.h"

#include <memory>

namespace varnoli::test {
namespace {

// Frames below are expected to be kWidth - 32 wide, which leaves 16 points on each side.
constexpr double kWidth = 375;

// An empty artistID means the page has no artist to load albums for, so the albums row is absent.
AlbumDataModel item(const char* contentType, const char* contentID, const char* artistID) {
    AlbumDataModel album;
    album.contentID = QString::fromLatin1(contentID);
    album.contentType = QString::fromLatin1(contentType);
    album.title = QStringLiteral("Monsoon Letters");
    album.artistname = QStringLiteral("Nila Rahman");
    album.artistID = QString::fromLatin1(artistID);
    return album;
}

class AlbumDetailsVCTest : public ScreenTest {
protected:
    // Opens the page and waits until its loads have been shown.
    AlbumDetailsVC& open(const AlbumDataModel& album) {
        coordinator->gotoAlbumDetails(album);
        auto* page = dynamic_cast<AlbumDetailsVC*>(top());
        EXPECT_NE(page, nullptr);
        // Waits for the page's loads to settle before laying out, so the sections reflect the
        // stubbed replies rather than an empty page.
        EXPECT_TRUE(waitUntilSettled());
        page->view()->layoutIfNeeded();
        return *page;
    }

    // An album of type "R"; the stub serves this page four songs and two albums for its artist.
    AlbumDetailsVC& openMonsoonLetters() { return open(item("R", "5101", "3101")); }

    static QRectF frame(AlbumDetailsVC& page, int section, int row = 0) {
        // A section or row with no item gives an empty QRectF instead of failing.
        return page.collectionView->frameForItem({section, row}).value_or(QRectF());
    }

    template <class Cell>
    static Cell* cellAt(AlbumDetailsVC& page, int section, int row = 0) {
        return qobject_cast<Cell*>(page.collectionView->cellForItem({section, row}));
    }

    // The index goes out as a QVariant, so a case can send a string where a number is expected.
    static void postCurrentIndex(const QVariant& index) {
        platform::NotificationCenter::shared().post(
            currentMusicIndexNotification(), {},
            {{QStringLiteral("index"), index}, {QStringLiteral("albumID"), QStringLiteral("5101")}});
    }

    // Collects only the row numbers, since song rows are all in one section.
    static QList<int> selectedRows(AlbumDetailsVC& page) {
        QList<int> rows;
        for (const ui::IndexPath& path : page.collectionView->indexPathsForSelectedItems()) {
            rows << path.item;
        }
        return rows;
    }
};

TEST_F(AlbumDetailsVCTest, AnAlbumShowsItsHeaderSongsAndTheArtistsAlbumsRow) {
    AlbumDetailsVC& page = openMonsoonLetters();
    // Three sections: the header, the four songs and the artist's albums row.
    ASSERT_EQ(page.collectionView->numberOfSections(), 3);
    EXPECT_EQ(page.collectionView->numberOfItems(AlbumDetailsAdapter::songs), 4);
    EXPECT_EQ(frame(page, 0).size(), QSizeF(kWidth - 32, 360));
    EXPECT_EQ(frame(page, 1).size(), QSizeF(kWidth - 32, 64));
    EXPECT_EQ(frame(page, 2).size(), QSizeF(kWidth - 32, 212));
    // With albums, the songs touch the header and the row carries the margins.
    EXPECT_EQ(frame(page, 1).top(), frame(page, 0).bottom());
    // The albums row begins 16 points below the bottom of the fourth song (row 3).
    EXPECT_EQ(frame(page, 2).top(), frame(page, 1, 3).bottom() + 16);

    auto* row = cellAt<ArtistAlbumCell>(page, 2);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->dataSource.size(), 2);
    EXPECT_EQ(std::get<AlbumDataModel>(row->dataSource[1]).contentID, QStringLiteral("5105"));

    auto* header = cellAt<AlbumTopCell>(page, 0);
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->playButton->isEnabled());
    EXPECT_EQ(header->titleLabel->text(), QStringLiteral("Monsoon Letters"));
    EXPECT_TRUE(cellAt<SongsCell>(page, 1, 0)->rbtButton->isVisibleTo(page.view()));
}

struct LayoutCase {
    const char* name;
    const char* contentType;
    const char* contentID;
    // Gap between the header and the first song.
    double songsTop;
    bool playEnabled;
};

class AlbumLayout : public AlbumDetailsVCTest, public ::testing::WithParamInterface<LayoutCase> {};

// Without an albums row the songs are the last section: they carry the
// margins, but a playlist's songs follow straight on from the header.
TEST_P(AlbumLayout, WithoutAnArtistTheSongsAreLastAndTakeTheFooter) {
    // With no artist, the albums row is missing and the songs become the last section.
    AlbumDetailsVC& page = open(item(GetParam().contentType, GetParam().contentID, ""));
    ASSERT_EQ(page.collectionView->numberOfSections(), 2);
    auto& adapter = *page.adapter;
    // Only the last section gets a footer, 20 high across the full width.
    EXPECT_EQ(adapter.referenceSizeForFooter(*page.collectionView, 0), QSizeF(0, 0));
    EXPECT_EQ(adapter.referenceSizeForFooter(*page.collectionView, 1), QSizeF(kWidth, 20));
    // The artist case disables play, so the songs' gap is checked only where play is enabled.
    EXPECT_TRUE(cellAt<AlbumTopCell>(page, 0)->playButton->isEnabled() == GetParam().playEnabled);
    if (GetParam().playEnabled) {
        EXPECT_EQ(frame(page, 1).top(), frame(page, 0).bottom() + GetParam().songsTop);
    }
}

// An album's songs start 16 below the header, and a playlist's start right at its bottom.
INSTANTIATE_TEST_SUITE_P(Items, AlbumLayout,
                         ::testing::Values(LayoutCase{"Album", "R", "5101", 16, true},
                                           LayoutCase{"Playlist", "P", "6101", 0, true},
                                           LayoutCase{"Artist", "A", "3101", 16, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AlbumDetailsVCTest, OnlySongRowsSelectAndASelectedRowPlaysThePageFromThere) {
    AlbumDetailsVC& page = openMonsoonLetters();
    auto& list = *page.collectionView;
    // The header and the albums row refuse selection; only rows in section 1 select.
    EXPECT_FALSE(page.adapter->shouldSelectItem(list, {0, 0}));
    EXPECT_TRUE(page.adapter->shouldSelectItem(list, {1, 2}));
    EXPECT_FALSE(page.adapter->shouldSelectItem(list, {2, 0}));

    page.adapter->didSelectItem(list, {1, 2});
    ASSERT_EQ(player().plays.size(), 1);
    EXPECT_EQ(player().plays[0].index, 2);
    EXPECT_EQ(player().plays[0].songs.size(), 4);
    // Selecting row 2 plays the whole list of four from index 2, with this album's id and type as
    // the player's root.
    EXPECT_EQ(player().root, (RootModel{"5101", "R"}));
}

TEST_F(AlbumDetailsVCTest, TheHeadersPlayOpensThePageFromItsFirstSongThenToggles) {
    AlbumDetailsVC& page = openMonsoonLetters();
    auto* header = cellAt<AlbumTopCell>(page, 0);
    header->onPlayPressed();
    ASSERT_EQ(player().plays.size(), 1);
    EXPECT_EQ(player().plays[0].index, 0);

    // With the player's root now this page, pressing play again toggles instead of starting
    // another play.
    header->onPlayPressed();
    EXPECT_EQ(player().plays.size(), 1);
    EXPECT_EQ(player().toggles, 1);

    // The same id under another type is other content.
    player().root = RootModel{"5101", "S"};
    header->onPlayPressed();
    EXPECT_EQ(player().plays.size(), 2);
}

TEST_F(AlbumDetailsVCTest, TheHeadersShareHandsTheHostTheItemsCode) {
    auto host = std::make_shared<RecordingLogNotifier>();
    coordinator->delegate = host;
    AlbumDetailsVC& page = openMonsoonLetters();
    cellAt<AlbumTopCell>(page, 0)->onSharePressed();
    // The host receives the share call with the item's code as the page produces it.
    EXPECT_EQ(host->calls, QStringList{"shareContentWithRC(NTEwMV9S)"});
}

TEST_F(AlbumDetailsVCTest, SongRowButtonsOpenTheMenuAndTheCallerTuneOfferOfTheirSong) {
    AlbumDetailsVC& page = openMonsoonLetters();
    auto* row = cellAt<SongsCell>(page, 1, 0);
    // The menu and the offer are each shown as a new sheet, and the recorder keeps only the
    // latest, so each is read right after it is displayed.
    row->onMoreMenuPressed();
    ASSERT_EQ(sheets().shown.size(), 1);
    const auto* menu = qobject_cast<MoreMenuVC*>(sheets().displayed());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->contentData->toSongDataModel().contentID, QStringLiteral("71001"));

    row->onRBTPressed();
    ASSERT_EQ(sheets().shown.size(), 2);
    const auto* offer = qobject_cast<RBTSetVC*>(sheets().displayed());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->song->contentID, QStringLiteral("71001"));
}

TEST_F(AlbumDetailsVCTest, AnAlbumTileOpensItsOwnPage) {
    AlbumDetailsVC& page = openMonsoonLetters();
    auto* row = cellAt<ArtistAlbumCell>(page, 2);
    // Tapping the second tile pushes a new page for album 5105 instead of reusing this one.
    row->didSelectItem(*row->collectionView, {0, 1});
    auto* next = dynamic_cast<AlbumDetailsVC*>(top());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, &page);
    EXPECT_EQ(next->albumData.contentID, QStringLiteral("5105"));
}

struct IndexCase {
    const char* name;
    // nullopt means nothing plays, so no root can match the page.
    std::optional<RootModel> playerRoot;
    QVariant index;
    QList<int> selected;
};

class PlayingSongCase : public AlbumDetailsVCTest, public ::testing::WithParamInterface<IndexCase> {};

// The index counts in the player's list: it names a row only while the
// player plays this page's songs.
TEST_P(PlayingSongCase, SelectsTheRowOnlyWhileThePagesContentPlays) {
    AlbumDetailsVC& page = openMonsoonLetters();
    player().root = GetParam().playerRoot;
    postCurrentIndex(GetParam().index);
    EXPECT_EQ(selectedRows(page), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(
    Broadcasts, PlayingSongCase,
    ::testing::Values(IndexCase{"ThisAlbum", RootModel{"5101", "R"}, 2, {2}},
                      IndexCase{"AnotherList", RootModel{"6101", "P"}, 2, {}},
                      IndexCase{"NothingPlays", std::nullopt, 2, {}},
                      IndexCase{"PastTheSongs", RootModel{"5101", "R"}, 4, {}},
                      IndexCase{"NotANumber", RootModel{"5101", "R"}, QStringLiteral("2"), {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AlbumDetailsVCTest, FollowsThePlayerAgainOnceUncovered) {
    AlbumDetailsVC& page = openMonsoonLetters();
    player().root = RootModel{"5101", "R"};
    // While search covers the page, the broadcast of index 1 selects nothing, and it is not
    // applied later either.
    coordinator->gotoSearch();
    postCurrentIndex(1);
    EXPECT_TRUE(selectedRows(page).isEmpty());
    coordinator->pop(false);
    postCurrentIndex(3);
    // Once uncovered, the page follows the next broadcast and selects row 3 alone.
    EXPECT_EQ(selectedRows(page), QList<int>{3});
}

TEST_F(AlbumDetailsVCTest, AFailedLoadIsToasted) {
    // Failing only the artist's albums load gives one toast and drops the albums row, leaving the
    // header and songs.
    provider.script("GET", "/api/v5/Artist/ArtistAlbumsbyidtype",
                    stub::Reply::json(500, R"({"message":"x"})"));
    AlbumDetailsVC& page = openMonsoonLetters();
    EXPECT_EQ(toasts().texts.size(), 1);
    EXPECT_EQ(page.collectionView->numberOfSections(), 2);
}

}  // namespace
}  // namespace varnoli::test
