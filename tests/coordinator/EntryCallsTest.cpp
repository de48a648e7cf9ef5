/*
 * Exercises the entry calls a host makes on the wrapper: going home, opening a feature by code,
 * the radio list, a radio station, and the remote-control and stop calls. Each test runs on the
 * routing fixture, so routed screens come up as placeholders. The tests compare each placeholder's
 * class name and value lines against what the route should hand over, while the recording player
 * collects plays, stops and remote events. A recording notifier plays the host and collects the
 * errors the wrapper reports. Entry state is read back from the library settings' startPoint and
 * from AppData's session start, which some entries stamp and others leave unset.
 */
#include <varnoli/EntryPoint.h>
#include "entry/ZRWrapper.h"

#include "CoordinatorTest.h"

#include "core/AppData.h"
#include "core/CurrentDateString.h"
#include "platform/LibrarySettings.h"
#include "ui/PopupPresentation.h"

#include "RecordingHostNotifier.h"
#include "WaitUntil.h"

namespace varnoli::test {
namespace {

class EntryCallsTest : public RoutingTest {
protected:
    // Reads the stored entry back from the library settings; an invalid QVariant means no entry
    // was recorded.
    static QVariant storedStartPoint() {
        return platform::openLibrarySettings()->value(QStringLiteral("startPoint"));
    }

    // The top of the stack as the common placeholder type, or null when the top is anything else,
    // such as the host's own first screen.
    const PlaceholderScreen* placeholderOnTop() const { return qobject_cast<PlaceholderScreen*>(top()); }

    // The wrapper is built around this notifier, so the home test expects the coordinator the
    // wrapper makes to take it as its delegate, and error tests read its calls.
    std::shared_ptr<RecordingLogNotifier> host = std::make_shared<RecordingLogNotifier>();
    std::shared_ptr<ZRWrapper> wrapper = std::make_shared<ZRWrapper>(host);
};

// The date string is taken before the call so the stamped session start can be checked to be no
// earlier than it.
TEST_F(EntryCallsTest, HomeOpensOnANewCoordinatorAndStampsTheEntry) {
    const QString before = currentDateString();
    wrapper->gotoHome(tabs.get(), navigation);

    ASSERT_NE(wrapper->coordinator, nullptr);
    EXPECT_EQ(wrapper->coordinator->navigationController, navigation);
    EXPECT_EQ(wrapper->coordinator->tabBar, tabs.get());
    EXPECT_EQ(wrapper->coordinator->delegate.lock(), host);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    ASSERT_NE(placeholderOnTop(), nullptr);
    EXPECT_EQ(placeholderOnTop()->className(), QStringLiteral("HomeVC"));
    EXPECT_EQ(placeholderOnTop()->coordinator, wrapper->coordinator);
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_EQ(storedStartPoint(), EntryPoint::Home);
    ASSERT_TRUE(AppData::shared().sessionStart().has_value());
    EXPECT_GE(*AppData::shared().sessionStart(), before);

    // A second entry replaces the wrapper's coordinator; the first screen keeps its own.
    const std::shared_ptr<MainCoordinator> first = wrapper->coordinator;
    // Kept to show that a second entry does not rewire an earlier screen: the first home
    // placeholder should still hold the first coordinator after the wrapper moves on to a new one.
    ui::ViewController* firstHome = top();
    wrapper->gotoHome(tabs.get(), navigation);
    EXPECT_NE(wrapper->coordinator, first);
    EXPECT_EQ(qobject_cast<PlaceholderScreen*>(firstHome)->coordinator, first);
    EXPECT_EQ(placeholderOnTop()->coordinator, wrapper->coordinator);
}

// One row per feature code: the code passed to openPatch, the screen class expected on top, its
// value lines and the start point it should store. The name labels the generated test and is what
// PrintTo prints.
struct FeatureCase {
    const char* name;
    QString code;
    QString screen;
    QStringList values;
    QString startPoint;

    friend void PrintTo(const FeatureCase& c, std::ostream* os) { *os << c.name; }
};

class FeatureCodeTest : public EntryCallsTest, public ::testing::WithParamInterface<FeatureCase> {};

// Each listed code should push its screen straight away and stamp the entry, with no call reaching
// the host.
TEST_P(FeatureCodeTest, OpensItsScreenAndStampsTheEntry) {
    wrapper->openPatch(GetParam().code, navigation, tabs.get());
    ASSERT_NE(placeholderOnTop(), nullptr);
    EXPECT_EQ(placeholderOnTop()->className(), GetParam().screen);
    EXPECT_EQ(placeholderOnTop()->valueLines(), GetParam().values);
    EXPECT_EQ(storedStartPoint(), GetParam().startPoint);
    EXPECT_TRUE(AppData::shared().sessionStart().has_value());
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_TRUE(host->calls.isEmpty());
}

// The expected lines match the direct routes in the route tests where they overlap: RC201 gives
// isWatchLater false like gotoLatestRelease, and RC203 gives the empty title and no data source of
// gotoPopularArtist.
INSTANTIATE_TEST_SUITE_P(
    ListCodes, FeatureCodeTest,
    ::testing::Values(FeatureCase{"LatestRelease",
                                  "RC201",
                                  "LatestReleaseWatchLaterVC",
                                  {"isWatchLater: false"},
                                  EntryPoint::LatestRelease},
                      FeatureCase{"Podcast", "RC202", "FeaturePodcastVC", {}, EntryPoint::Podcast},
                      FeatureCase{"PopularArtist",
                                  "RC203",
                                  "PopularArtistBrandVC",
                                  {R"(titleString: "")", "dataSource: none"},
                                  EntryPoint::PopularArtist},
                      FeatureCase{"PopularVideo",
                                  "RC204",
                                  "TopTrendingMusicVideoVC",
                                  {R"(titleString: "Popular Videos")", "dataSource: 0 items"},
                                  EntryPoint::PopularVideo}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Caller-tune codes need a login token and then fetch a token from the provider before anything is
// presented, which is why the test waits for a presented screen. The expected URLs are the
// provider's base plus /pwa/ plus the page, and the count of 2 requests means one fetch per code.
TEST_F(EntryCallsTest, CallerTuneCodesOpenTheirPageOnceTheLinksArrive) {
    AppData::shared().setLoginToken(QStringLiteral("session-1"));
    const QString pages = toQString(provider.baseUrl()) + QStringLiteral("/pwa/");
    for (const auto& [code, page] :
         {std::pair{"BNMAIN01", "topchart?token=pw-8c41e2"}, std::pair{"BNALL01", "home?token=pw-8c41e2"}}) {
        wrapper->openPatch(QString::fromLatin1(code), navigation, tabs.get());
        ASSERT_TRUE(waitUntil([&] { return navigation->presentedViewController() != nullptr; })) << code;
        const auto* web = valuesOf<WebViewVCValues>(navigation->presentedViewController());
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->pwaUrl, pages + QString::fromLatin1(page));
        EXPECT_EQ(web->redirectUrl, pages + QStringLiteral("close"));
        EXPECT_FALSE(web->isFromHome);
        // Dismissed and flushed before the next code, since a second presentation while one is
        // shown is refused.
        navigation->presentedViewController()->dismiss(false);
        flushDeletes();
    }
    EXPECT_EQ(provider.requestsTo("/api/v5/RBTPWA/GETPWATOKEN").size(), 2u);
    // Unlike home and the feature codes, these codes leave no start point or session start behind.
    EXPECT_FALSE(storedStartPoint().isValid());
    EXPECT_EQ(AppData::shared().sessionStart(), std::nullopt);
    EXPECT_TRUE(host->calls.isEmpty());
}

// A 401 reply's description text reaches the host unchanged through pivorellError, and nothing is
// presented.
TEST_F(EntryCallsTest, CallerTuneLinksThatFailReachTheHost) {
    AppData::shared().setLoginToken(QStringLiteral("session-1"));
    provider.script("GET", "/api/v5/RBTPWA/GETPWATOKEN",
                    stub::Reply::json(401, R"({"description":"Sign in to use caller tunes"})"));
    wrapper->openPatch(QStringLiteral("BNALL01"), navigation, tabs.get());
    ASSERT_TRUE(waitUntil([&] { return !host->calls.isEmpty(); }));
    EXPECT_EQ(host->calls, QStringList{"pivorellError(Sign in to use caller tunes)"});
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

// Lowercase rc201 does not match RC201, so the codes are case-sensitive. The coordinator is still
// made and the bar still hidden before the error goes out, and nothing is pushed over the host's
// screen.
TEST_F(EntryCallsTest, AnUnknownFeatureCodeIsReportedAfterTheBarIsHidden) {
    wrapper->openPatch(QStringLiteral("rc201"), navigation, tabs.get());
    EXPECT_EQ(host->calls, QStringList{"patchError(Invalid patch id)"});
    EXPECT_NE(wrapper->coordinator, nullptr);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_EQ(top(), hostScreen);
    EXPECT_FALSE(storedStartPoint().isValid());
    EXPECT_EQ(AppData::shared().sessionStart(), std::nullopt);
}

TEST_F(EntryCallsTest, TheRadioListOpensWithoutStampingTheEntry) {
    wrapper->gotoRadio(navigation, tabs.get());
    ASSERT_NE(placeholderOnTop(), nullptr);
    EXPECT_EQ(placeholderOnTop()->className(), QStringLiteral("RadioVC"));
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(storedStartPoint().isValid());
    EXPECT_EQ(AppData::shared().sessionStart(), std::nullopt);
}

// Station 6102 yields five songs from the provider. The player should record the station id with
// type P as its root, take the wrapper's coordinator, and sit in the tab bar's popup.
TEST_F(EntryCallsTest, ARadioStationOpensThePlayerOrTellsTheHostWhyNot) {
    wrapper->openRadio(QStringLiteral("6102"), navigation, tabs.get());
    ASSERT_TRUE(waitUntil([&] { return !player().plays.isEmpty(); }));
    EXPECT_EQ(player().plays[0].songs.size(), 5);
    EXPECT_EQ(player().root, (RootModel{"6102", "P"}));
    EXPECT_EQ(player().coordinator.lock(), wrapper->coordinator);
    EXPECT_EQ(tabs->popup().content(), &player());

    // A successful reply whose data list is empty is reported to the host as having no songs
    // rather than played.
    provider.script("GET", "/api/v5/Playlist/GetPlaylistContentById",
                    stub::Reply::json(200, R"({"status":"200","message":"Success","type":"P","data":[],)"
                                           R"("image":"x.jpg","isPaid":false})"),
                    1);
    wrapper->openRadio(QStringLiteral("6102"), navigation, tabs.get());
    ASSERT_TRUE(waitUntil([&] { return !host->calls.isEmpty(); }));
    EXPECT_EQ(host->calls, QStringList{"patchError(The radio playlist has no songs)"});

    // A bare array where an object is expected fails decoding; the message starts with a fixed
    // prefix followed by details, hence the startsWith check.
    provider.script("GET", "/api/v5/Playlist/GetPlaylistContentById", stub::Reply::json(200, "[]"), 1);
    wrapper->openRadio(QStringLiteral("6102"), navigation, tabs.get());
    ASSERT_TRUE(waitUntil([&] { return host->calls.size() == 2; }));
    EXPECT_TRUE(host->calls[1].startsWith(QStringLiteral("patchError(The reply could not be decoded")));
    // Neither failure reached the player: it still holds the single play from the first call.
    EXPECT_EQ(player().plays.size(), 1);
}

// Before any entry, stopMusic leaves the player alone, while eventRegister forwards the event's
// subtype to the player at once.
TEST_F(EntryCallsTest, RemoteControlAndStopReachThePlayer) {
    wrapper->stopMusic();  // before any entry: nothing to stop
    wrapper->eventRegister(ui::Event{ui::Event::Type::RemoteControl, ui::Event::Subtype::RemoteControlPause});
    EXPECT_EQ(player().events, QList{ui::Event::Subtype::RemoteControlPause});
    EXPECT_EQ(player().stops, 0);

    wrapper->gotoHome(tabs.get(), navigation);
    // Opening puts the player in the tab bar's popup, so stopMusic then stops it once and hides
    // that popup.
    wrapper->coordinator->openMusicPlayer({SongDataModel{}}, 0, std::nullopt, false);
    wrapper->stopMusic();
    EXPECT_EQ(player().stops, 1);
    EXPECT_EQ(tabs->popup().state(), ui::PopupPresentation::State::Hidden);
}

}  // namespace
}  // namespace varnoli::test
