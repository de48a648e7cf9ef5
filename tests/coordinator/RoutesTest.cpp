/*
 * Checks every coordinator route against the placeholder it should show. Each RouteCase calls one
 * route and names the expected screen class, how the screen appears and the value lines it
 * carries. The parameterized test reads pushed screens from the stack top and presented ones from
 * the presented controller. It then checks the values, the coordinator, whether the bottom bar
 * hides and the presentation style. Further tests show that a screen registered in code replaces
 * its placeholder, that a second presentation over a shown one is refused, and that routes do
 * nothing once the host's tab bar controller is gone, with a log line when the last coordinator
 * holder lets go.
 */
#include "CoordinatorTest.h"
#include "SampleItems.h"

#include "ui/GradientLayer.h"

#include "LogCapture.h"

namespace varnoli::test {
namespace {

// The four ways a route can show its screen: pushed with or without hiding the tab bar, or
// presented full screen or over full screen.
enum class Shown {
    pushedHidingBottomBar,
    pushedKeepingBottomBar,
    presentedFullScreen,
    presentedOverFullScreen
};

// The name labels the generated test and is what PrintTo prints; go runs the route on the
// fixture's coordinator; values are the placeholder's value lines in order.
struct RouteCase {
    const char* name;
    std::function<void(MainCoordinator&)> go;
    QString className;
    Shown shown;
    QStringList values;

    friend void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }
};

// One case per route. Routes that take lists report a count and each item as title (id), and
// routes without arguments carry no lines or fixed defaults such as an empty title and no data
// source. The two caller-tune routes pick different links from the same set: the top-chart route
// takes pwatopchartURL, the other takes pwaURL, and both share the redirect.
const RouteCase kRoutes[] = {
    {"gotoHome", [](MainCoordinator& c) { c.gotoHome(); }, "HomeVC", Shown::pushedHidingBottomBar, {}},
    {"gotoPopularAlbumTopTrending",
     [](MainCoordinator& c) {
         c.gotoPopularAlbumTopTrending(
             "New Releases", {homeItem("5103", "Salt and Saffron"), homeItem("5101", "Monsoon Letters")});
     },
     "PopularAlbumTopTrendingVC",
     Shown::pushedHidingBottomBar,
     {R"(titleString: "New Releases")",
      "dataSource: 2 items: Salt and Saffron (5103), Monsoon Letters (5101)"}},
    {"gotoAlbumDetails",
     [](MainCoordinator& c) { c.gotoAlbumDetails(album("5101", "Monsoon Letters")); },
     "AlbumDetailsVC",
     Shown::pushedHidingBottomBar,
     {"albumData: Monsoon Letters (5101)"}},
    {"gotoPopularArtistBrand",
     [](MainCoordinator& c) { c.gotoPopularArtistBrand("Popular Artists", {artist("3101", "Nila Rahman")}); },
     "PopularArtistBrandVC",
     Shown::pushedHidingBottomBar,
     {R"(titleString: "Popular Artists")", "dataSource: 1 item: Nila Rahman (3101)"}},
    {"gotoArtistDetails",
     [](MainCoordinator& c) {
         c.gotoArtistDetails(artist("3101", "Nila Rahman"), {artist("3103", "Arif Shams")});
     },
     "ArtistDetailsVC",
     Shown::pushedHidingBottomBar,
     {"artistDetails: Nila Rahman (3101)", "otherArtist: 1 item: Arif Shams (3103)"}},
    {"gotoPlaylist",
     [](MainCoordinator& c) {
         c.gotoPlaylist("Editor's Playlists", {homeItem("6101", "Rainy Day Acoustic")});
     },
     "PlaylistVC",
     Shown::pushedHidingBottomBar,
     {R"(titleString: "Editor's Playlists")", "playlists: 1 item: Rainy Day Acoustic (6101)"}},
    {"gotoPodcastAudioAlbum",
     [](MainCoordinator& c) { c.gotoPodcastAudio(album("401", "Tea Stall Talks"), true); },
     "PodcastAudioVC",
     Shown::pushedHidingBottomBar,
     {"episode: Tea Stall Talks (401)", "isShow: true"}},
    {"gotoPodcastAudioEpisode",
     [](MainCoordinator& c) { c.gotoPodcastAudio(episode(4101, "The Night Bus"), false); },
     "PodcastAudioVC",
     Shown::pushedHidingBottomBar,
     {"episode: The Night Bus (4101)", "isShow: false"}},
    {"gotoLatestRelease",
     [](MainCoordinator& c) { c.gotoLatestRelease(); },
     "LatestReleaseWatchLaterVC",
     Shown::pushedHidingBottomBar,
     {"isWatchLater: false"}},
    {"gotoPopularArtist",
     [](MainCoordinator& c) { c.gotoPopularArtist(); },
     "PopularArtistBrandVC",
     Shown::pushedHidingBottomBar,
     {R"(titleString: "")", "dataSource: none"}},
    {"gotoMusicVideoPlayer",
     [](MainCoordinator& c) {
         // Index 1 selects the second video, and the placeholder should carry the index unchanged.
         c.gotoMusicVideoPlayer({video("91001", "Rain on Tin Roofs"), video("91002", "Night Market")}, 1);
     },
     "MusicVideoPlayerVC",
     Shown::pushedHidingBottomBar,
     {"videos: 2 items: Rain on Tin Roofs (91001), Night Market (91002)", "index: 1"}},
    {"gotoTopTrendingMusicVideo",
     [](MainCoordinator& c) {
         c.gotoTopTrendingMusicVideo("Music Videos", {video("91001", "Rain on Tin Roofs")});
     },
     "TopTrendingMusicVideoVC",
     Shown::pushedHidingBottomBar,
     {R"(titleString: "Music Videos")", "dataSource: 1 item: Rain on Tin Roofs (91001)"}},
    {"gotoPivorellTopChart",
     [](MainCoordinator& c) { c.gotoPivorellTopChart(callerTuneLinks(), true); },
     "WebViewVC",
     Shown::presentedFullScreen,
     {R"(pwaUrl: "https://tunes.example/topchart")", R"(redirectUrl: "https://tunes.example/close")",
      "isFromHome: true"}},
    {"gotoPivorell",
     [](MainCoordinator& c) { c.gotoPivorell(callerTuneLinks(), false); },
     "WebViewVC",
     Shown::presentedFullScreen,
     {R"(pwaUrl: "https://tunes.example/home")", R"(redirectUrl: "https://tunes.example/close")",
      "isFromHome: false"}},
    {"gotoSearch", [](MainCoordinator& c) { c.gotoSearch(); }, "SearchVC", Shown::pushedKeepingBottomBar, {}},
    {"gotoFeaturePodcast",
     [](MainCoordinator& c) { c.gotoFeaturePodcast(); },
     "FeaturePodcastVC",
     Shown::pushedHidingBottomBar,
     {}},
    {"gotoMyDownload",
     [](MainCoordinator& c) { c.gotoMyDownload(); },
     "MyDownloadVC",
     Shown::pushedKeepingBottomBar,
     {}},
    {"gotoCreatePlaylist",
     [](MainCoordinator& c) { c.gotoCreatePlaylist(); },
     "CreatePlaylistVC",
     Shown::presentedOverFullScreen,
     {"isCreate: true", "content: none"}},
    {"gotoMyPlaylist",
     [](MainCoordinator& c) { c.gotoMyPlaylist(); },
     "MyPlaylistVC",
     Shown::pushedKeepingBottomBar,
     {}},
    {"gotoMyPlaylistDetails",
     [](MainCoordinator& c) {
         // A user playlist with no data and a fresh gradient; the placeholder reports that a
         // gradient was given, not what it holds.
         c.gotoMyPlaylistDetails(UserPlaylistModel{.id = "u7", .name = "Road trip", .data = std::nullopt},
                                 std::make_shared<ui::GradientLayer>());
     },
     "MyPlaylistDetailsVC",
     Shown::pushedKeepingBottomBar,
     {"playlistData: Road trip (u7)", "gradientLayer: a gradient"}},
    {"gotoWatchLater",
     [](MainCoordinator& c) { c.gotoWatchLater(); },
     "LatestReleaseWatchLaterVC",
     Shown::pushedHidingBottomBar,
     {"isWatchLater: true"}},
    {"gotoFavourite",
     [](MainCoordinator& c) { c.gotoFavourite(); },
     "FavouriteContentVC",
     Shown::pushedKeepingBottomBar,
     {}},
    {"gotoRadio", [](MainCoordinator& c) { c.gotoRadio(); }, "RadioVC", Shown::pushedHidingBottomBar, {}},
    {"gotoPodcastHome",
     [](MainCoordinator& c) { c.gotoPodcastHome(); },
     "PodcastHomeVC",
     Shown::pushedHidingBottomBar,
     {}},
    {"gotoRBTSubscriptionConfirm",
     [](MainCoordinator& c) { c.gotoRBTSubscriptionConfirm(song("73001", "Saffron Sky")); },
     "RBTSubscriptionConfirm",
     Shown::pushedKeepingBottomBar,
     {"song: Saffron Sky (73001)"}},
    // The platform's default style covers the window and leaves the screen below as it is.
    {"gotoAddToPlaylist",
     [](MainCoordinator& c) { c.gotoAddToPlaylist(song("73001", "Saffron Sky")); },
     "CreatePlaylistVC",
     Shown::presentedOverFullScreen,
     {"isCreate: false", "content: Saffron Sky (73001)"}},
};

class RouteTest : public RoutingTest, public ::testing::WithParamInterface<RouteCase> {};

// A fresh fixture starts each case, so the stack should hold the host's screen and, for pushes,
// the one placeholder on top of it.
TEST_P(RouteTest, ShowsItsScreenWithTheValuesItWasGiven) {
    const RouteCase& route = GetParam();
    route.go(*coordinator);

    const bool pushed =
        route.shown == Shown::pushedHidingBottomBar || route.shown == Shown::pushedKeepingBottomBar;
    ui::ViewController* screen = pushed ? top() : navigation->presentedViewController();
    auto* placeholder = qobject_cast<PlaceholderScreen*>(screen);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->className(), route.className);
    EXPECT_EQ(placeholder->valueLines(), route.values);
    EXPECT_EQ(placeholder->coordinator, coordinator);
    EXPECT_TRUE(placeholder->belongsToLibrary());
    if (pushed) {
        EXPECT_EQ(navigation->viewControllers(), (QList<ui::ViewController*>{hostScreen, placeholder}));
        // Both the screen's flag and the tab bar's actual hidden state are checked, so a route
        // that set the flag without the tab bar following would fail.
        EXPECT_EQ(placeholder->hidesBottomBarWhenPushed(), route.shown == Shown::pushedHidingBottomBar);
        EXPECT_EQ(tabs->isTabBarHidden(), route.shown == Shown::pushedHidingBottomBar);
    } else {
        // Presentations leave the stack as it was.
        EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*>{hostScreen});
        EXPECT_EQ(placeholder->modalPresentationStyle(),
                  route.shown == Shown::presentedFullScreen
                      ? ui::ViewController::PresentationStyle::FullScreen
                      : ui::ViewController::PresentationStyle::OverFullScreen);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, RouteTest, ::testing::ValuesIn(kRoutes),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A screen built in code replaces its placeholder and reads the same values.
class AlbumPage : public ui::ViewController {
public:
    // Filled from the opener and the values the registered factory receives.
    std::shared_ptr<MainCoordinator> coordinator;
    std::optional<AlbumDataModel> albumData;
};

// Registering after the fixture's placeholders replaces the factory for AlbumDetailsVCValues. The
// coordinator should still mark the built screen as the library's and set it to hide the bottom
// bar, as it does for the placeholder.
TEST_F(RoutingTest, ARegisteredScreenTakesThePlaceOfItsPlaceholder) {
    screens->registerScreen<AlbumDetailsVCValues>(
        [](AlbumDetailsVCValues values, std::shared_ptr<MainCoordinator> opener) {
            auto page = std::make_unique<AlbumPage>();
            page->coordinator = std::move(opener);
            page->albumData = std::move(values.albumData);
            return page;
        });
    const AlbumDataModel monsoon = album("5101", "Monsoon Letters");
    coordinator->gotoAlbumDetails(monsoon);

    auto* page = dynamic_cast<AlbumPage*>(top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->coordinator, coordinator);
    ASSERT_TRUE(page->albumData.has_value());
    EXPECT_EQ(page->albumData->contentID, monsoon.contentID);
    EXPECT_EQ(page->albumData->title, monsoon.title);
    EXPECT_TRUE(page->belongsToLibrary());
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());
}

// Both routes present; the second is refused while the create sheet is up, and the sheet stays
// presented.
TEST_F(RoutingTest, APresentationRefusedWhileAnotherIsShownLeavesTheFirst) {
    coordinator->gotoCreatePlaylist();
    ui::ViewController* sheet = navigation->presentedViewController();
    coordinator->gotoAddToPlaylist(song("73001", "Saffron Sky"));
    EXPECT_EQ(navigation->presentedViewController(), sheet);
}

// After the tab bar controller is deleted, a push, a player open and a pop all do nothing, and the
// player records no plays.
TEST_F(RoutingTest, RoutesDoNothingOnceTheHostHasDeletedItsControllersAndTheLastHolderLogsTheEnd) {
    LogCapture logs;
    tabs.reset();
    coordinator->gotoHome();
    coordinator->openMusicPlayer({song("71001", "Rain on Tin Roofs")}, 0, std::nullopt, false);
    coordinator->pop(true);
    EXPECT_TRUE(player().plays.isEmpty());

    // Dropping the fixture's reference should destroy the coordinator, and its last log line
    // announces that.
    coordinator.reset();
    ASSERT_FALSE(logs.lines().isEmpty());
    EXPECT_TRUE(
        logs.lines().last().startsWith(QStringLiteral("[ℹ️ INFO ℹ️] Coordinator deinit ➜ ")));
}

}  // namespace
}  // namespace varnoli::test
