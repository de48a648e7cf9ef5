/*
 * Tests the song actions of a detail page against a stub provider, the local favourites and
 * downloads store, and recorded toasts and sheets. Each test pushes a plain page, builds actions
 * for it through actionsFrom, calls one action, and waits for requests to settle. It then checks
 * the toasts, the requests the provider recorded, the store and the reload counter.
 */
#include "common/detail-page/DetailSongActions.h"

#include "../../screens/ScreenTest.h"

#include "api/DownloadedFiles.h"
#include "common/MoreMenuModel.h"
#include "common/MoreMenuVC.h"
#include "common/TextKeys.h"
#include "core/AppData.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "platform/DownloadedFiles.h"
#include "screens/caller-tune/RBTSetVC.h"
#include "ui/BottomSheet.h"

#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <QFile>

#include <functional>
#include <memory>

namespace varnoli::test {
namespace {

// These are request paths as the stub provider records them. The table test collects only the
// first two, so the history post that follows a started download never counts there.
constexpr auto kFavouritePath = "/api/v5/Favourite";
constexpr auto kUrlPath = "/api/v5/clientstreaming/getdwnpth";
constexpr auto kHistoryPath = "/api/v5/DownloadHistory/DownloadHistoryPostV2";

// Its album 5101 and artist 3101 are the identifiers the routing test expects on the opened pages.
SongDataModel song() {
    SongDataModel item;
    item.contentID = QStringLiteral("71002");
    item.title = QStringLiteral("Letters I Never Sent");
    item.contentType = QStringLiteral("S");
    item.albumID = QStringLiteral("5101");
    item.albumName = QStringLiteral("Monsoon Letters");
    item.artistID = QStringLiteral("3101");
    item.artistname = QStringLiteral("Nila Rahman");
    item.playURL = QStringLiteral("music/5101/71002.mp3");
    return item;
}

// Every call wraps the same view context, so separate handlers read and write the same data.
DatabaseHandler store() {
    return DatabaseHandler{viewContext()};
}

// A detail page as the actions see it: a screen on the host's stack.
class DetailSongActionsTest : public ScreenTest {
protected:
    // Routed screens become placeholders whose values the tests can read. The page is pushed first
    // so the actions have a screen on the stack to route from.
    void SetUp() override {
        ScreenTest::SetUp();
        showPlaceholdersOnly();
        navigation->pushViewController(page, false);
    }

    // This destroys any earlier actions. The new ones get a callback that only counts how often
    // they ask the page to reload its rows.
    DetailSongActions& actionsFrom(MenuFromType from) {
        actions = std::make_unique<DetailSongActions>(from, page, coordinator, [this] { ++reloads; });
        return *actions;
    }

    ui::ViewController* page = new ui::ViewController;
    std::unique_ptr<DetailSongActions> actions;
    int reloads = 0;
};

// One more-menu action: what it needs, and what the listener sees of it.
struct ActionCase {
    const char* name;
    void (DetailSongActions::*action)(const AnyContent&);
    bool loggedIn;
    bool favouriteBefore;
    // The expected text is looked up at run time from the menu model or the localized table.
    std::function<QString()> toast;
    // "METHOD path" of the one request it sends to the provider, or empty.
    const char* request;
    // This is checked both by lookup and by the count of all favourites, so a duplicate row fails
    // the case.
    bool favouriteAfter;
    friend void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }
};

QString title(MenuItemType type) {
    return MoreMenuModel::of(type).title;
}

// Signed-out favourite and download cases toast the sign-in message and send nothing. Removing a
// download is not gated, so its signed-out case still toasts the removal. Adding a song that is
// already a favourite still posts and still leaves one record.
const ActionCase kActions[] = {
    {"AddFavourite", &DetailSongActions::onAddFavourite, true, false,
     [] { return title(MenuItemType::addFavourite); }, "POST /api/v5/Favourite", true},
    {"AddFavouriteAgain", &DetailSongActions::onAddFavourite, true, true,
     [] { return title(MenuItemType::addFavourite); }, "POST /api/v5/Favourite", true},
    {"AddFavouriteSignedOut", &DetailSongActions::onAddFavourite, false, false, userNotLogInMessage, "",
     false},
    {"RemoveFavourite", &DetailSongActions::onRemoveFavourite, true, true,
     [] { return title(MenuItemType::removeFavourite); }, "DELETE /api/v5/Favourite", false},
    {"RemoveFavouriteSignedOut", &DetailSongActions::onRemoveFavourite, false, true, userNotLogInMessage, "",
     true},
    {"Download", &DetailSongActions::onOfflineDownload, true, false,
     [] { return localized(ToastMessageKey::downloadStart); }, "GET /api/v5/clientstreaming/getdwnpth",
     false},
    {"DownloadSignedOut", &DetailSongActions::onOfflineDownload, false, false, userNotLogInMessage, "",
     false},
    {"RemoveDownloadSignedOut", &DetailSongActions::onRemoveDownload, false, false,
     [] { return localized(ToastMessageKey::removeFromDownload); }, "", false},
};

class MenuActionTest : public DetailSongActionsTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(MenuActionTest, GatesOnSignInThenStoresSendsAndToasts) {
    const ActionCase& action = GetParam();
    // Setting a token is what the actions treat as signed in; cases with loggedIn false leave it
    // unset.
    if (action.loggedIn) {
        AppData::shared().setLoginToken(QString());
    }
    if (action.favouriteBefore) {
        store().addToFavourite(song());
    }
    (actionsFrom(MenuFromType::Album).*action.action)(song());
    ASSERT_TRUE(waitUntilSettled());

    // Exactly one toast is allowed, so an action that toasted twice fails.
    EXPECT_EQ(toasts().texts, QStringList{action.toast()});
    QStringList sent;
    // Each case expects at most one request, so the order of gathering does not matter.
    for (const std::string path : {kFavouritePath, kUrlPath}) {
        for (const stub::RecordedRequest& request : provider.requestsTo(path)) {
            sent << QString::fromStdString(request.method + ' ' + request.path);
        }
    }
    EXPECT_EQ(sent,
              action.request[0] == '\0' ? QStringList() : QStringList{QString::fromLatin1(action.request)});
    EXPECT_EQ(store().getFavByContentId(song().contentID).has_value(), action.favouriteAfter);
    EXPECT_EQ(store().getAllFav().value_or(QList<SongDataModel>()).size(), action.favouriteAfter ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Actions, MenuActionTest, ::testing::ValuesIn(kActions),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Removal deletes the record and asks for one redraw. Removing a song with no play URL still shows
// a toast, which makes two in all.
TEST_F(DetailSongActionsTest, RemovingADownloadDropsTheRecordAndRedrawsTheRows) {
    store().saveSong(song());
    actionsFrom(MenuFromType::Artist).onRemoveDownload(song());
    EXPECT_FALSE(store().getSongBy(song().contentID).has_value());
    EXPECT_EQ(reloads, 1);

    SongDataModel withoutUrl = song();
    withoutUrl.playURL.reset();
    actions->onRemoveDownload(withoutUrl);
    EXPECT_EQ(toasts().texts.size(), 2);
}

// Both URLs end in the same file name. Only the removed item's record and file may go, which shows
// the file is found from the whole URL.
TEST_F(DetailSongActionsTest, RemovingADownloadLeavesTheFileOfAnItemWhoseUrlEndsAlike) {
    SongDataModel kept = song();
    kept.contentID = QStringLiteral("71001");
    kept.playURL = QStringLiteral("http://cdn.example/track.mp3");
    SongDataModel removed = song();
    removed.playURL = QStringLiteral("http://cdn.example/music/5102/track.mp3");
    for (const SongDataModel& item : {kept, removed}) {
        store().saveSong(item);
        // value() fails the test if no local path can be derived. Opening the file for writing
        // creates it empty.
        QFile file(platform::downloadedFilePath(*item.playURL).value());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    actionsFrom(MenuFromType::Artist).onRemoveDownload(removed);
    EXPECT_FALSE(store().getSongBy(removed.contentID).has_value());
    EXPECT_FALSE(checkFileExists(*removed.playURL).first);
    EXPECT_TRUE(store().getSongBy(kept.contentID).has_value());
    EXPECT_TRUE(checkFileExists(*kept.playURL).first);
}

// Where a finished download goes, whether the page stays or not.
class DownloadTest : public DetailSongActionsTest, public ::testing::WithParamInterface<bool> {};

// With the page gone, the actions are destroyed, the page is popped and deferred deletes are
// flushed before the download ends. The song must still be stored and the history posted once. The
// counter reaches two only while the page stays; after the page goes it stays at zero even though
// the fixture holding it lives on.
TEST_P(DownloadTest, StoresTheSongAndReportsItOnceAlsoWhenThePageHasGone) {
    const bool pageStays = GetParam();
    AppData::shared().setLoginToken(QStringLiteral("session-7"));
    actionsFrom(MenuFromType::Album).onOfflineDownload(song());
    if (!pageStays) {
        actions.reset();
        coordinator->pop(false);
        flushDeletes();
    }
    // The settle after the first post lets any late duplicate post be counted.
    ASSERT_TRUE(waitUntil([&] { return !provider.requestsTo(kHistoryPath).empty(); }));
    ASSERT_TRUE(waitUntilSettled());

    EXPECT_EQ(provider.requestsTo(kHistoryPath).size(), 1u);
    ASSERT_TRUE(store().getSongBy(song().contentID).has_value());
    EXPECT_EQ(store().getSongBy(song().contentID)->albumName, song().albumName);
    // Handed over, and finished.
    EXPECT_EQ(reloads, pageStays ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Page, DownloadTest, ::testing::Bool(),
                         [](const auto& testCase) { return testCase.param ? "PageStays" : "PageGone"; });

// From an artist page, the artist route leaves the page on top. The album route opens the song's
// album with type R. From an album page, the artist route opens type A with no other artists.
// Adding to a playlist presents a sheet rather than pushing a screen.
TEST_F(DetailSongActionsTest, GoToRoutesOpenTheSongsAlbumAsAnAlbumAndItsArtistFromTheAlbumPageOnly) {
    actionsFrom(MenuFromType::Artist).onGotoArtist(song());
    EXPECT_EQ(top(), page);
    actions->onGotoAlbum(song());
    const auto* album = valuesOf<AlbumDetailsVCValues>(top());
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->albumData->contentID, QStringLiteral("5101"));
    EXPECT_EQ(album->albumData->contentType, QStringLiteral("R"));

    // Rebuilding the actions leaves the album page on top, so the artist page lands above it.
    actionsFrom(MenuFromType::Album).onGotoArtist(song());
    const auto* artist = valuesOf<ArtistDetailsVCValues>(top());
    ASSERT_NE(artist, nullptr);
    EXPECT_EQ(artist->artistDetails->contentID, QStringLiteral("3101"));
    EXPECT_EQ(artist->artistDetails->contentType, QStringLiteral("A"));
    EXPECT_TRUE(artist->otherArtist.isEmpty());

    actions->onAddToPlaylist(song());
    const auto* sheet = valuesOf<CreatePlaylistVCValues>(navigation->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->content->contentID, song().contentID);
}

// The height is 52 points per row plus 339, so a menu of 8 rows would be 755 points high.
TEST_F(DetailSongActionsTest, TheMoreMenuIsASheetAsHighAsItsRows) {
    actionsFrom(MenuFromType::Album).showMoreMenu(song());
    ASSERT_EQ(sheets().shown.size(), 1);
    const auto* menu = qobject_cast<MoreMenuVC*>(sheets().displayed());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(sheets().shown[0].height, 52.0 * double(menu->dataSource().size()) + 339);
    EXPECT_EQ(menu->menuFrom, MenuFromType::Album);
}

// The offer is the coordinator's route to the real sheet.
TEST_F(DetailSongActionsTest, AnAcceptedCallerTuneOfferOpensTheConfirmationForThatSong) {
    // The real screen is registered so that its subscription button can be pressed.
    screens->registerScreen<RBTSetVCValues>(&RBTSetVC::make);
    actionsFrom(MenuFromType::Album).offerCallerTune(std::nullopt);
    EXPECT_TRUE(sheets().shown.isEmpty());

    // A song gets one sheet 270 points high. Pressing subscribe pushes the confirmation for that
    // same song.
    actions->offerCallerTune(song());
    ASSERT_EQ(sheets().shown.size(), 1);
    EXPECT_EQ(sheets().shown[0].height, 270);
    qobject_cast<RBTSetVC*>(sheets().displayed())->onSubscriptionPressed();
    const auto* confirm = valuesOf<RBTSubscriptionConfirmValues>(top());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->song->contentID, song().contentID);
}

// The toggle returns the new favourite state. The signed-out call sends nothing, so the only
// requests recorded are the POST and the DELETE that follow sign-in.
TEST_F(DetailSongActionsTest, TheFavouriteToggleAddsThenRemovesAndNeedsASignedInUser) {
    DetailSongActions& toggle = actionsFrom(MenuFromType::Album);
    EXPECT_FALSE(toggle.toggleFavourite(song()));
    EXPECT_EQ(toasts().texts, QStringList{userNotLogInMessage()});

    AppData::shared().setLoginToken(QString());
    EXPECT_TRUE(toggle.toggleFavourite(song()));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_FALSE(toggle.toggleFavourite(song()));
    ASSERT_TRUE(waitUntilSettled());
    const auto sent = provider.requestsTo(kFavouritePath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[1].method, "DELETE");
}

// The second case shows the padding: the 4 bytes of 12_A fill 8 characters, the last two of them
// padding.
TEST(ShareCodeTest, IsTheBase64OfTheIdAndTypeJoinedByAnUnderscore) {
    EXPECT_EQ(shareCode(QStringLiteral("5101"), QStringLiteral("R")), QStringLiteral("NTEwMV9S"));
    EXPECT_EQ(shareCode(QStringLiteral("12"), QStringLiteral("A")), QStringLiteral("MTJfQQ=="));
}

}  // namespace
}  // namespace varnoli::test
