/*
 * Tests the downloads screen against a store seeded with eight items whose content types differ in
 * letter case and prefix. Each tab filters the stored items by type and keeps store order.
 * Choosing a tab bolds it, slides the marker and sets menuType. Taps send songs and episodes to
 * the audio player, videos to the video player screen, and other kinds nowhere. Removal, coming
 * back from search and an empty store are covered too.
 */
#include "screens/my-download/MyDownloadVC.h"

#include "../LibraryFixture.h"

#include "common/BackSearchBar.h"
#include "common/TextKeys.h"
#include "platform/DownloadedFiles.h"
#include "ui/Button.h"
#include "ui/Label.h"

#include <QFile>

namespace varnoli::test {
namespace {

class MyDownloadVCTest : public LibraryScreenTest {
protected:
    void SetUp() override {
        LibraryScreenTest::SetUp();
        // Stored in this order; the list keeps the store's order.
        for (const SongDataModel& item :
             {libraryItem("1", "S"), libraryItem("2", "s"), libraryItem("3", "V"), libraryItem("4", "v"),
              libraryItem("5", "PDJG"), libraryItem("6", "PS"), libraryItem("7", "S"),
              libraryItem("8", "R")}) {
            store().saveSong(item);
        }
    }

    MyDownloadVC& open() {
        coordinator->gotoMyDownload();
        return opened<MyDownloadVC>();
    }
};

// One tab's expectations: its button as a member pointer, its index, and the ids it lists in store
// order. The index is both the marker slot and the DownloadMenuType value.
struct TabCase {
    const char* name;
    QPointer<ui::Button> MyDownloadVC::*button;
    int position;
    QStringList shown;
};

// All sits at array index 3 even though its position is 0. Other tests use kTabs[3].shown as the
// full list of stored ids.
const TabCase kTabs[] = {
    {"Songs", &MyDownloadVC::songsButton, 1, {"1", "2", "7"}},  // any letter case
    {"Videos", &MyDownloadVC::videoButton, 2, {"3"}},           // exactly "V"
    {"Podcast", &MyDownloadVC::podcastButton, 3, {"5"}},        // beginning with "PD"
    {"All", &MyDownloadVC::allButton, 0, {"1", "2", "3", "4", "5", "6", "7", "8"}},
};

TEST_F(MyDownloadVCTest, AppearingShowsEveryDownloadUnderTheFirstTab) {
    MyDownloadVC& screen = open();
    EXPECT_EQ(screen.navBar->titleLabel->text(), localized(ScreenTitleKey::myDownloads));
    EXPECT_EQ(shownIds(screen), kTabs[3].shown);
    // Under the first tab the marker starts at x 16 with the All button's width, the same left
    // edge the tab loop computes for position 0.
    EXPECT_EQ(screen.markView->frame(), QRectF(16, 41, screen.allButton->bounds().width(), 3));
    EXPECT_EQ(screen.allButton->titleFont().weight, ui::Font::Weight::Bold);
    EXPECT_EQ(screen.songsButton->titleFont().weight, ui::Font::Weight::Regular);
}

TEST_F(MyDownloadVCTest, EachTabShowsItsQueryAndSlidesTheMarkerUnderIt) {
    MyDownloadVC& screen = open();
    const double tabWidth = screen.songsButton->bounds().width();
    for (const TabCase& tab : kTabs) {
        SCOPED_TRACE(tab.name);
        ui::Button* button = screen.*tab.button;
        button->sendActions(ui::Control::Event::TouchUpInside);
        EXPECT_EQ(shownIds(screen), tab.shown);
        // The left edge grows by one tab width per position. For example, Videos at position 2
        // gives 16 + 2 × tabWidth, taking the Songs button's width for every tab.
        EXPECT_EQ(screen.markView->frame().left(), 16 + tab.position * tabWidth);
        EXPECT_EQ(button->titleFont().weight, ui::Font::Weight::Bold);
        EXPECT_EQ(screen.menuType, DownloadMenuType(tab.position));
    }
}

TEST_F(MyDownloadVCTest, SongsAndEpisodesAreSongRowsVideosVideoRowsAndOtherKindsEmptyCells) {
    MyDownloadVC& screen = open();
    // Rows are positions in the All list. Row 0 is an "S" song, 2 a "V" video and 4 the "PDJG"
    // episode, while 5 ("PS") and 7 ("R") get plain cells.
    const std::tuple<int, const char*, double> rows[] = {{0, "varnoli::SongsCell", 64},
                                                         {2, "varnoli::VideoSongCell", 72},
                                                         {4, "varnoli::SongsCell", 64},
                                                         {5, "varnoli::ui::CollectionViewCell", 72},
                                                         {7, "varnoli::ui::CollectionViewCell", 72}};
    for (const auto& [at, cellClass, height] : rows) {
        SCOPED_TRACE(at);
        const QRectF frame = screen.collectionView->frameForItem({0, at}).value_or(QRectF());
        // Every row spans the width 375 minus 32; only song cells are 64 high.
        EXPECT_EQ(frame.size(), QSizeF(375 - 32, height));
        // Scrolls the row into view first, so cellForItem has a cell to return for the lower rows.
        screen.collectionView->scrollToItem({0, at}, ui::ScrollPosition::Top, false);
        ui::CollectionViewCell* cell = screen.collectionView->cellForItem({0, at});
        ASSERT_NE(cell, nullptr);
        EXPECT_STREQ(cell->metaObject()->className(), cellClass);
    }
}

TEST_F(MyDownloadVCTest, ATapPlaysTheItemAmongTheDownloadsOfItsKind) {
    MyDownloadVC& screen = open();
    tapRow(screen, 6);  // the third song, counting the lower-case one
    ASSERT_EQ(player().plays.size(), 1);
    QStringList queued;
    for (const SongDataModel& song : player().plays[0].songs) {
        queued << song.contentID;
    }
    EXPECT_EQ(queued, QStringList({"1", "2", "7"}));
    // The index is 2 because row 6 holds item 7, the third entry of the song list 1, 2, 7.
    EXPECT_EQ(player().plays[0].index, 2);

    tapRow(screen, 4);  // the one episode
    ASSERT_EQ(player().plays.size(), 2);
    EXPECT_EQ(player().plays[1].songs.size(), 1);

    tapRow(screen, 3);  // a video stored as "v" plays among the videos
    const auto* videos = valuesOf<MusicVideoPlayerVCValues>(top());
    ASSERT_NE(videos, nullptr);
    // The two videos are item 3 ("V") and item 4 ("v"), so the tapped item 4 sits at index 1. The
    // Videos tab itself lists only "V".
    ASSERT_EQ(videos->videos.size(), 2);
    EXPECT_EQ(videos->index, 1);
    // Pops the video screen so the later taps start from the downloads screen again.
    coordinator->pop(false);

    tapRow(screen, 5);  // a podcast show and an album play nothing
    tapRow(screen, 7);
    EXPECT_EQ(top(), &screen);
    EXPECT_EQ(player().plays.size(), 2);
}

TEST_F(MyDownloadVCTest, RemovingADownloadDeletesRecordAndFileAndKeepsTheTab) {
    // Creates the file at the path downloadedFilePath gives for item 7's playURL, so the test can
    // see removal delete it.
    const std::optional<QString> path = platform::downloadedFilePath(libraryItem("7", "S").playURL.value());
    ASSERT_TRUE(path);
    QFile file(*path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    MyDownloadVC& screen = open();
    screen.songsButton->sendActions(ui::Control::Event::TouchUpInside);
    const MoreMenuVC* menu = chooseInMenu(screen, 2, MenuItemType::removeDownload);
    // The sheet height is 52 per menu entry plus 339; for example, three entries give 495.
    EXPECT_EQ(sheets().shown[0].height, 52.0 * double(menu->dataSource().size()) + 339);
    EXPECT_EQ(menu->menuFrom, MenuFromType::Download);

    EXPECT_FALSE(store().getSongBy(QStringLiteral("7")).has_value());
    EXPECT_FALSE(QFile::exists(*path));
    EXPECT_EQ(shownIds(screen), QStringList({"1", "2"}));
    // Removal keeps the Songs tab selected instead of falling back to All.
    EXPECT_EQ(screen.menuType, DownloadMenuType::songs);
    EXPECT_EQ(toasts().texts, QStringList{localized(ToastMessageKey::removeFromDownload)});
}

TEST_F(MyDownloadVCTest, ComingBackShowsDownloadsThatFinishedMeanwhileUnderTheChosenTab) {
    MyDownloadVC& screen = open();
    screen.videoButton->sendActions(ui::Control::Event::TouchUpInside);
    screen.navBar->searchButton->sendActions(ui::Control::Event::TouchUpInside);
    ASSERT_NE(valuesOf<SearchVCValues>(top()), nullptr);

    // The item is saved while the search screen covers the list, so it shows up only if the list
    // reloads on coming back.
    store().saveSong(libraryItem("9", "V"));
    coordinator->pop(false);
    EXPECT_EQ(shownIds(screen), QStringList({"3", "9"}));
    EXPECT_EQ(screen.markView->frame().left(), 16 + 2 * screen.songsButton->bounds().width());
}

TEST_F(MyDownloadVCTest, AnEmptyStoreShowsAnEmptyListOnEveryTab) {
    for (const QString& id : kTabs[3].shown) {
        store().removeSong(id);
    }
    MyDownloadVC& screen = open();
    for (const TabCase& tab : kTabs) {
        (screen.*tab.button)->sendActions(ui::Control::Event::TouchUpInside);
        EXPECT_TRUE(shownIds(screen).isEmpty()) << tab.name;
    }
}

}  // namespace
}  // namespace varnoli::test
