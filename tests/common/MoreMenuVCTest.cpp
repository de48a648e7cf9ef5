/*
 * Drives a real MoreMenuVC against a database store and a recording delegate. It checks which rows
 * the sheet shows given what the store already holds, its header and table layout, how selections
 * and taps reach the delegate, its height when shown as a bottom sheet, and which artwork address
 * it fetches. The fixture turns the premium switch on and opens each sheet as a presenter would:
 * 375 wide at menuHeight's height and laid out before any row is checked.
 */
#include "MenuTestSupport.h"

#include "ProviderTest.h"
#include "WaitUntil.h"

#include "common/BottomSheetAttributes.h"
#include "common/MenuCell.h"
#include "common/MoreMenuVC.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "ui/BottomSheet.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"

#include "../ui/UiTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace varnoli {
namespace {

using enum MenuItemType;
using Rows = QList<MenuItemType>;

// Writes down each action it hears, with the item's content id.
class RecordingDelegate : public MoreMenuDelegate {
public:
    void onOfflineDownload(const AnyContent& c) override { note("offlineDownload", c); }
    void onRemoveDownload(const AnyContent& c) override { note("removeDownload", c); }
    void onAddFavourite(const AnyContent& c) override { note("addFavourite", c); }
    void onRemoveFavourite(const AnyContent& c) override { note("removeFavourite", c); }
    void onAddWatchLater(const AnyContent& c) override { note("addWatchLater", c); }
    void onRemoveWatchLater(const AnyContent& c) override { note("removeWatchLater", c); }
    void onAddToPlaylist(const AnyContent& c) override { note("addToPlaylist", c); }
    void onAddToQueue(const AnyContent& c) override { note("addToQueue", c); }
    void onGotoAlbum(const AnyContent& c) override { note("gotoAlbum", c); }
    void onGotoArtist(const AnyContent& c) override { note("gotoArtist", c); }
    void onShare(const AnyContent& c) override { note("share", c); }
    void onRemoveFromPlaylist(const AnyContent& c) override { note("removeFromPlaylist", c); }
    // Deleting a playlist carries no item, so only the action name is noted.
    void onDeletePlaylist() override { heard << QStringLiteral("deletePlaylist"); }

    QStringList heard;

private:
    // Joins the action and the item's content id with a colon, for example addToPlaylist:71001.
    // The item is read through toSongDataModel, so songs and videos are noted the same way.
    void note(const char* action, const AnyContent& content) {
        heard << QString::fromLatin1(action) + u':' + content.toSongDataModel().contentID;
    }
};

// A screen that carries out none of the actions.
class SilentDelegate : public MoreMenuDelegate {};

class MoreMenuSheet : public test::UiTest {
protected:
    // Premium is on unless a test turns it off, so the download and favourite rows are present by
    // default.
    void SetUp() override { test::setPremiumFeatureShow(true); }

    // A sheet as a presenter sets it up, loaded and laid out at its height.
    std::unique_ptr<MoreMenuVC> open(AnyContent content, MenuFromType from, bool isUserPlaylist = false) {
        auto sheet = std::make_unique<MoreMenuVC>();
        sheet->delegate = &delegate;
        sheet->contentData = content;
        sheet->menuFrom = from;
        sheet->isUserPlaylist = isUserPlaylist;
        // Sizing the view from menuHeight before layout gives the table the height a presenter
        // would give it.
        sheet->view()->setFrame(QRectF(0, 0, 375, MoreMenuVC::menuHeight(content, from)));
        sheet->view()->layoutIfNeeded();
        return sheet;
    }

    // A store on the test's view context; what it holds decides which add rows become remove rows.
    DatabaseHandler store{viewContext()};
    RecordingDelegate delegate;
};

struct StoreCase {
    std::string name;
    const char* contentType;
    bool downloaded;
    bool favourite;
    bool watchLater;
    Rows rows;
};

class MoreMenuStoreSwaps : public MoreMenuSheet, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(MoreMenuStoreSwaps, ShowTheUndoRowInPlaceOfWhatTheStoreHolds) {
    const StoreCase& c = GetParam();
    const SongDataModel song = test::menuItem(c.contentType);
    // The video keeps the song's id, so a watch-later entry matches the item in either form.
    VideoDataModel video = VideoDataModel::fromContent(song);
    // The song is saved as a download and a favourite, and its video form as watch later, only as
    // each case asks.
    if (c.downloaded) {
        store.saveSong(song);
    }
    if (c.favourite) {
        store.addToFavourite(song);
    }
    if (c.watchLater) {
        store.saveWatchLater(video);
    }
    // Only a V item is wrapped as a video, since the watch-later row is built for videos alone.
    const AnyContent item = QString::fromLatin1(c.contentType) == u"V" ? AnyContent(video) : AnyContent(song);

    const auto sheet = open(item, MenuFromType::Favourite);
    EXPECT_EQ(test::typesOf(sheet->dataSource()), c.rows);
}

// Each stored state swaps its add row for the matching remove row in the same place. A song in
// watch later shows no such row, episodes (PE) ignore the store, and album, artist and playlist
// items swap only their favourite row.
INSTANTIATE_TEST_SUITE_P(
    OnARealStore, MoreMenuStoreSwaps,
    ::testing::Values(
        StoreCase{"NothingStored", "S", false, false, false, {offlineDownload, addFavourite, addToPlaylist}},
        StoreCase{"DownloadedFavouriteSong",
                  "S",
                  true,
                  true,
                  false,
                  {removeDownload, removeFavourite, addToPlaylist}},
        StoreCase{"SongInWatchLaterHasNoSuchRow",
                  "S",
                  false,
                  false,
                  true,
                  {offlineDownload, addFavourite, addToPlaylist}},
        StoreCase{
            "VideoInWatchLater", "V", false, false, true, {offlineDownload, addFavourite, removeWatchLater}},
        StoreCase{"DownloadedPodcast", "PDJG", true, true, false, {removeDownload, removeFavourite}},
        StoreCase{"EpisodesSkipTheStore", "PE", true, true, false, {offlineDownload, addFavourite}},
        StoreCase{"FavouriteAlbum", "R", false, true, false, {removeFavourite, gotoAlbum}},
        StoreCase{"FavouriteArtist", "A", false, true, false, {removeFavourite, gotoArtist}},
        StoreCase{"FavouritePlaylist", "P", false, true, false, {removeFavourite}}),
    test::CaseName());

// With premium off the download and favourite rows never appear, so stored state has nothing to
// swap.
TEST_F(MoreMenuSheet, WithoutPremiumThereIsNothingToSwap) {
    test::setPremiumFeatureShow(false);
    const SongDataModel song = test::menuItem("S");
    store.saveSong(song);
    store.addToFavourite(song);
    EXPECT_EQ(test::typesOf(open(song, MenuFromType::Songs)->dataSource()), Rows{addToPlaylist});
}

// Only the user playlist source together with isUserPlaylist gives the lone deletePlaylist row;
// from Songs the same flag yields the usual song rows.
TEST_F(MoreMenuSheet, TheMenuOfAUserPlaylistItselfOnlyDeletesIt) {
    SongDataModel playlist = test::menuItem("S");
    const auto own = open(playlist, MenuFromType::UserPlaylist, true);
    EXPECT_EQ(test::typesOf(own->dataSource()), Rows{deletePlaylist});
    EXPECT_EQ(own->dataSource().front().title, "Delete Playlist");

    const auto elsewhere = open(playlist, MenuFromType::Songs, true);
    EXPECT_EQ(test::typesOf(elsewhere->dataSource()), (Rows{offlineDownload, addFavourite, addToPlaylist}));
}

TEST_F(MoreMenuSheet, ShowsTheItemAndOneRowPerAction) {
    const SongDataModel song = test::menuItem("S", QStringLiteral("3101"));
    store.addToFavourite(song);
    const auto sheet = open(song, MenuFromType::Album);

    EXPECT_EQ(sheet->titleLabel->text(), "Rain on Tin Roofs");
    EXPECT_EQ(sheet->subtitleLabel->text(), "Mira Sen");
    EXPECT_FALSE(sheet->iconIV->image().isNull()) << "the placeholder until the artwork comes";
    EXPECT_EQ(sheet->view()->layer().cornerRadius(), 16);
    EXPECT_EQ(sheet->shadowView->layer().shadowRadius(), 36);
    EXPECT_EQ(sheet->shadowView->layer().shadowOffset(), QPointF(0, 28));

    ui::TableView& table = *sheet->tableView;
    table.layoutIfNeeded();
    EXPECT_EQ(table.contentInset(), (ui::EdgeInsets{16, 0, 16, 0}));
    // Four rows: Download (nothing saved), Remove from Favourites (stored), Add to Playlist, and
    // Go to Artist because the artist id is set; there is no album row, since the source is Album
    // and no album id is given.
    ASSERT_EQ(table.numberOfItems(0), 4);
    QStringList titles;
    for (int row = 0; row < 4; ++row) {
        auto* cell = qobject_cast<MenuCell*>(table.cellForRow({0, row}));
        ASSERT_NE(cell, nullptr) << row;
        // Each cell is 52 high, matching the per-row step in menuHeight.
        EXPECT_EQ(cell->frame().height(), 52);
        EXPECT_FALSE(cell->iconIV->image().isNull());
        titles << cell->titleLabel->text();
    }
    EXPECT_EQ(titles, (QStringList{"Download", "Remove from Favourites", "Add to Playlist", "Go to Artist"}));
}

TEST_F(MoreMenuSheet, EachRowCallsItsOwnActionWithTheItem) {
    const auto sheet = open(test::menuItem("S"), MenuFromType::Songs);
    // Walks every enum value from 0 to deletePlaylist, so the expected list is in enum order and
    // each row must call its own delegate method exactly once.
    for (int value = 0; value <= std::to_underlying(deletePlaylist); ++value) {
        sheet->onMenuSelected(static_cast<MenuItemType>(value));
    }
    EXPECT_EQ(delegate.heard,
              (QStringList{"offlineDownload:71001", "removeDownload:71001", "addFavourite:71001",
                           "removeFavourite:71001", "addWatchLater:71001", "removeWatchLater:71001",
                           "addToPlaylist:71001", "addToQueue:71001", "gotoAlbum:71001", "gotoArtist:71001",
                           "share:71001", "removeFromPlaylist:71001", "deletePlaylist"}));
}

TEST_F(MoreMenuSheet, ATappedRowReachesTheDelegateWithTheItemAsItWasGiven) {
    VideoDataModel video;
    video.contentID = QStringLiteral("91001");
    video.contentType = QStringLiteral("V");
    video.artist = QStringLiteral("Shown artist");
    const auto sheet = open(video, MenuFromType::Video);
    sheet->view()->show();
    ui::TableView& table = *sheet->tableView;
    table.layoutIfNeeded();

    // Row 2 of a video's rows is addWatchLater, after download and favourite, so only that action
    // should be heard.
    test::tap(table.viewport(), table.cellForRow({0, 2})->frame().center());
    EXPECT_EQ(delegate.heard, QStringList{"addWatchLater:91001"});
    // The stored content is still the VideoDataModel it was given, with its artist intact, and not
    // a song.
    ASSERT_NE(sheet->contentData->as<VideoDataModel>(), nullptr);
    EXPECT_EQ(sheet->contentData->as<VideoDataModel>()->artist, "Shown artist");
    EXPECT_EQ(sheet->contentData->as<SongDataModel>(), nullptr);
}

TEST_F(MoreMenuSheet, ActionsTheScreenLeavesOutOrAGoneScreenDoNothing) {
    const auto sheet = open(test::menuItem("S"), MenuFromType::Songs);
    SilentDelegate silent;
    sheet->delegate = &silent;
    // A delegate that overrides nothing takes the action without effect, and the fixture's
    // recorder, no longer the delegate, hears nothing.
    sheet->onMenuSelected(addToPlaylist);
    {
        RecordingDelegate gone;
        sheet->delegate = &gone;
    }
    sheet->onMenuSelected(addToPlaylist);
    sheet->onMenuSelected(deletePlaylist);
    EXPECT_TRUE(delegate.heard.isEmpty());
}

TEST_F(MoreMenuSheet, IsPresentedAtItsHeightAndTheCloseButtonDismissesIt) {
    ui::NavigationController window(new ui::ViewController);
    window.view()->setFrame(QRectF(0, 0, 375, 812));
    window.view()->show();
    window.view()->layoutIfNeeded();
    const SongDataModel song = test::menuItem("S");

    auto* sheet = new MoreMenuVC;
    sheet->contentData = song;
    const double height = MoreMenuVC::menuHeight(song, MenuFromType::Songs);
    ui::BottomSheetPresenter::current().display(sheet, bottomSheetAttributes(height));
    // Three rows with premium on: 3 * 52 + 339 = 495, placed at the top of the 375-wide window.
    EXPECT_EQ(sheet->view()->frame(), QRectF(0, 0, 375, 495));

    test::tap(sheet->closeButton);
    EXPECT_EQ(ui::BottomSheetPresenter::current().displayed(), nullptr);
    // The sheet was created with new and is not deleted here; flushDeletes runs any pending
    // deletions before the test ends.
    flushDeletes();
}

using MoreMenuArtwork = test::ProviderTest;

TEST_F(MoreMenuArtwork, CatalogueKindsAskForThe300PixelPictureAndVideosForTheirOwn) {
    const QString images = test::toQString(provider.baseUrl()) + "/media/images/";
    SongDataModel song = test::menuItem("S");
    // The <$size$> marker in a catalogue image address becomes 300, while the video banner address
    // is fetched as written; each is requested once.
    song.image = images + "<$size$>/track/71001.jpg";
    VideoDataModel video;
    video.contentType = QStringLiteral("V");
    video.image = images + "banner/video/91001.jpg";

    for (const AnyContent& item : {AnyContent(song), AnyContent(video)}) {
        MoreMenuVC sheet;
        sheet.contentData = item;
        // Loading the view starts the artwork fetch; the wait ends once the placeholder image is
        // replaced.
        sheet.view();
        const QImage placeholder = sheet.iconIV->image();
        ASSERT_TRUE(test::waitUntil([&] { return sheet.iconIV->image() != placeholder; }));
    }
    EXPECT_EQ(provider.requestsTo("/media/images/300/track/71001.jpg").size(), 1u);
    EXPECT_EQ(provider.requestsTo("/media/images/banner/video/91001.jpg").size(), 1u);
}

}  // namespace
}  // namespace varnoli
