// Where each tap of the home feed leads and which taps are reported, with a
// coordinator that records its routes and the stub's log of section clicks.
#include "coordinator/MainCoordinator.h"
#include "core/AppData.h"
#include "models/AlbumDataModel.h"
#include "models/ArtistDataModel.h"
#include "models/SongDataModel.h"
#include "models/feature/PodcastAudioResponse.h"
#include "screens/home/HomeAdapter.h"
#include "screens/home/HomeVC.h"
#include "ui/Toast.h"

#include "../../ui/UiTest.h"
#include "../RecordingToasts.h"
#include "HomeSections.h"
#include "ProviderTest.h"
#include "WaitUntilSettled.h"

#include <gmock/gmock.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The screen posts each reported section click here, with the section code in the JSON body's
// "patchCode".
const std::string kClicksPath = "/api/v5/ClientActivity/PatchClickhistory";

// Records each route as one line: its name and what identifies its values.
class RecordingCoordinator : public MainCoordinator {
public:
    // Every route is overridden to append one line to routes instead of navigating, so a test
    // compares routes as strings.
    RecordingCoordinator() : MainCoordinator(nullptr, nullptr) {}

    void gotoPopularAlbumTopTrending(const QString& title, const QList<PatchModel>& data) override {
        routes << QStringLiteral("albums %1 %2").arg(title).arg(data.size());
    }
    void gotoAlbumDetails(const AlbumDataModel& albumData) override {
        routes << QStringLiteral("album ") + albumData.contentID;
    }
    void gotoPopularArtistBrand(const QString& title, const QList<ArtistDataModel>& dataSource) override {
        routes << QStringLiteral("artists %1 %2").arg(title).arg(dataSource.size());
    }
    // Lists the other artists' ids in order, writing "-" for one without an id.
    void gotoArtistDetails(const ArtistDataModel& artist,
                           const QList<ArtistDataModel>& otherArtist) override {
        QStringList others;
        for (const ArtistDataModel& other : otherArtist) {
            others << other.contentID.value_or(QStringLiteral("-"));
        }
        routes
            << QStringLiteral("artist %1 [%2]").arg(artist.contentID.value_or(QString()), others.join(u','));
    }
    void gotoPlaylist(const QString& title, const QList<PatchModel>& playlists) override {
        routes << QStringLiteral("playlists %1 %2").arg(title).arg(playlists.size());
    }
    void openMusicPlayer(const QList<SongDataModel>& songs, qint64 index,
                         const std::optional<RootModel>& root, bool isRadio) override {
        // Booleans are passed to arg as integers, so isRadio prints as 0 or 1.
        routes << QStringLiteral("player %1 of %2 root %3 radio %4")
                      .arg(index)
                      .arg(songs.size())
                      .arg(root ? QStringLiteral("yes") : QStringLiteral("no"))
                      .arg(isRadio);
    }
    void gotoPodcastAudio(const EpisodeModel& episode, bool isShow) override {
        routes << QStringLiteral("podcast %1 show %2").arg(episode.id).arg(isShow);
    }
    void gotoMusicVideoPlayer(const QList<VideoDataModel>& videos, qint64 index) override {
        routes << QStringLiteral("videoPlayer %1 of %2").arg(index).arg(videos.size());
    }
    void gotoTopTrendingMusicVideo(const QString& title, const QList<VideoDataModel>& dataSource) override {
        routes << QStringLiteral("videos %1 %2").arg(title).arg(dataSource.size());
    }
    void gotoPivorellTopChart(const DataClass& data, bool isFromHome) override {
        routes << QStringLiteral("topChart %1 %2").arg(data.pwatopchartURL).arg(isFromHome);
    }
    void gotoPivorell(const DataClass& data, bool isFromHome) override {
        routes << QStringLiteral("pivorell %1 %2").arg(data.pwaURL).arg(isFromHome);
    }
    void gotoSearch() override { routes << QStringLiteral("search"); }
    void gotoMyDownload() override { routes << QStringLiteral("myDownload"); }
    void gotoMyPlaylist() override { routes << QStringLiteral("myPlaylist"); }
    void gotoWatchLater() override { routes << QStringLiteral("watchLater"); }
    void gotoFavourite() override { routes << QStringLiteral("favourite"); }
    void gotoPodcastHome() override { routes << QStringLiteral("podcastHome"); }

    QStringList routes;
};

class HomeRoutingTest : public ProviderTest {
protected:
    // The login token is set before the view loads. Waiting lets the first loads finish, and
    // clearing the stub's log afterwards leaves only the requests the test itself causes.
    void SetUp() override {
        ProviderTest::SetUp();
        AppData::shared().setLoginToken(QStringLiteral("session"));
        screen.view();  // loads the feed, the caller-tune links and the view model
        ASSERT_TRUE(waitUntilSettled());
        provider.clearRequests();
    }

    // The section codes the stub heard about, in the order they arrived.
    QStringList reported() {
        // Click reports are sent in the background, so they are only counted once requests have
        // settled.
        EXPECT_TRUE(waitUntilSettled());
        QStringList codes;
        // Reads "patchCode" from each click request's body in the order the stub received them.
        for (const stub::RecordedRequest& request : provider.requestsTo(kClicksPath)) {
            codes << QJsonDocument::fromJson(QByteArray::fromStdString(request.body))
                         .object()
                         .value(QStringLiteral("patchCode"))
                         .toString();
        }
        return codes;
    }

    QStringList& routes() { return coordinator->routes; }

    // Installs the recording toast presenter for the test's lifetime; toasts is a downcast
    // reference to it and must be declared after toastSlot, which it is initialised from.
    ScopedService<ui::ToastPresenter> toastSlot{std::make_unique<RecordingToasts>()};
    RecordingToasts& toasts = static_cast<RecordingToasts&>(*toastSlot);
    // Declared before the screen, which is built with it, and kept by the test so routes can still
    // be read after the screen drops its own pointer.
    std::shared_ptr<RecordingCoordinator> coordinator = std::make_shared<RecordingCoordinator>();
    HomeVC screen{coordinator};
};

// A contentType of nullopt stands for an item with no kind.
struct RouteCase {
    std::string name;
    std::optional<QString> contentType;
    QStringList routes;
};

class ItemTaps : public HomeRoutingTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(ItemTaps, OpenTheAlbumPageForAlbumsPlaylistsAndSongsAndAreAlwaysReported) {
    // Only the playlist, album and song kinds open the album page; every tap is reported, whether
    // or not it opens anything.
    screen.onItemPressed(homeItem(QStringLiteral("7"), GetParam().contentType), QStringLiteral("PT7"));
    EXPECT_EQ(routes(), GetParam().routes);
    EXPECT_THAT(reported(), ElementsAre("PT7"));
}

// The album case uses a lowercase "r" for item taps, whereas see-all and banner taps use "R".
INSTANTIATE_TEST_SUITE_P(ByItemKind, ItemTaps,
                         ::testing::Values(RouteCase{"Artist", QStringLiteral("A"), {}},
                                           RouteCase{"Playlist", QStringLiteral("P"), {"album 7"}},
                                           RouteCase{"Album", QStringLiteral("r"), {"album 7"}},
                                           RouteCase{"Song", QStringLiteral("S"), {"album 7"}},
                                           RouteCase{"Podcast", QStringLiteral("PDJG"), {}},
                                           RouteCase{"Video", QStringLiteral("V"), {}},
                                           RouteCase{"NoKind", std::nullopt, {}}),
                         CaseName{});

class SeeAllTaps : public HomeRoutingTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(SeeAllTaps, OpenTheListOfTheSectionsKindAndAreAlwaysReported) {
    Patch section =
        homeSection(Design::track, QStringLiteral("PT3"), 2, GetParam().contentType.value_or(QString()));
    section.name = QStringLiteral("Hits");
    // The list routes carry the section's name "Hits" and its item count of 2.
    screen.seeAll(section);
    EXPECT_EQ(routes(), GetParam().routes);
    EXPECT_THAT(reported(), ElementsAre("PT3"));
}

// Songs open the album list as albums do, both podcast kinds open the podcast home, and "VD", "PE"
// and "B" open nothing.
INSTANTIATE_TEST_SUITE_P(BySectionKind, SeeAllTaps,
                         ::testing::Values(RouteCase{"Artists", QStringLiteral("A"), {"artists Hits 2"}},
                                           RouteCase{"Playlists", QStringLiteral("P"), {"playlists Hits 2"}},
                                           RouteCase{"Albums", QStringLiteral("R"), {"albums Hits 2"}},
                                           RouteCase{"Songs", QStringLiteral("S"), {"albums Hits 2"}},
                                           RouteCase{"Podcasts", QStringLiteral("PD"), {"podcastHome"}},
                                           RouteCase{"Shows", QStringLiteral("PS"), {"podcastHome"}},
                                           RouteCase{"Videos", QStringLiteral("V"), {"videos Hits 2"}},
                                           RouteCase{"VideoPodcasts", QStringLiteral("VD"), {}},
                                           RouteCase{"Episodes", QStringLiteral("PE"), {}},
                                           RouteCase{"Banners", QStringLiteral("B"), {}}),
                         CaseName{});

class BannerTaps : public HomeRoutingTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(BannerTaps, OpenTheItemsPageAndAreNeverReported) {
    PatchModel item = homeItem(QStringLiteral("12"), GetParam().contentType);
    // Podcast routes carry the item's albumID, 40, rather than its content id 12.
    item.albumID = QStringLiteral("40");
    screen.onBannerItemPressed(item);
    EXPECT_EQ(routes(), GetParam().routes);
    EXPECT_TRUE(reported().isEmpty());
}

// From a banner an artist opens with an empty list of other artists, and a show opens with isShow
// set.
INSTANTIATE_TEST_SUITE_P(ByItemKind, BannerTaps,
                         ::testing::Values(RouteCase{"Artist", QStringLiteral("A"), {"artist 12 []"}},
                                           RouteCase{"Playlist", QStringLiteral("P"), {"album 12"}},
                                           RouteCase{"Album", QStringLiteral("R"), {"album 12"}},
                                           RouteCase{"Song", QStringLiteral("S"), {"album 12"}},
                                           RouteCase{"Podcast", QStringLiteral("PD"), {"podcast 40 show 0"}},
                                           RouteCase{"Show", QStringLiteral("PS"), {"podcast 40 show 1"}},
                                           RouteCase{"Episode", QStringLiteral("PE"), {"podcast 40 show 0"}},
                                           RouteCase{"Video", QStringLiteral("V"), {}},
                                           RouteCase{"VideoPodcast", QStringLiteral("VD"), {}},
                                           RouteCase{"Track", QStringLiteral("PT"), {}},
                                           RouteCase{"Banner", QStringLiteral("B"), {}},
                                           RouteCase{"NoKind", std::nullopt, {}}),
                         CaseName{});

// The row is 1, 2 (tapped), 3, 2 (twin), no id, 5: both items with id 2 are dropped, and the one
// without an id stays, written "-", giving [1,3,-,5].
TEST_F(HomeRoutingTest, AnArtistOpensWithTheOthersOfItsRowExceptThoseSharingItsIdentifier) {
    PatchModel tapped = homeItem(QStringLiteral("2"), QStringLiteral("A"));
    tapped.patchCode = QStringLiteral("PT2");
    PatchModel twin = homeItem(QStringLiteral("2"), QStringLiteral("A"));
    PatchModel anonymous = homeItem(QStringLiteral("x"), QStringLiteral("A"));
    anonymous.contentID.reset();
    screen.onArtistPressed(tapped, {homeItem("1"), tapped, homeItem("3"), twin, anonymous, homeItem("5")});
    EXPECT_THAT(routes(), ElementsAre("artist 2 [1,3,-,5]"));
    EXPECT_THAT(reported(), ElementsAre("PT2"));
}

// A show press and a live press both open the podcast by its albumID 401, the first as a show and
// the second not. Reports are compared unordered because they are sent in the background.
TEST_F(HomeRoutingTest, SongsVideosAndPodcastsOpenTheirPlayersAndAreReported) {
    PatchModel live = homeItem(QStringLiteral("4103"), QStringLiteral("PDJG"));
    live.albumID = QStringLiteral("401");
    screen.onSongsPressed({homeItem("1"), homeItem("2"), homeItem("3")}, 1, QStringLiteral("S1"));
    screen.onVideoPressed(3, homeSection(Design::video, QStringLiteral("V1"), 10, QStringLiteral("V")));
    screen.onPodcastShowPressed(live, QStringLiteral("PS1"));
    screen.onPodcastLivePressed(live, QStringLiteral("L1"));
    // Songs open at index 1 of 3 with no root and not as radio; the video opens at index 3 of the
    // section's 10.
    EXPECT_THAT(routes(), ElementsAre("player 1 of 3 root no radio 0", "videoPlayer 3 of 10",
                                      "podcast 401 show 1", "podcast 401 show 0"));
    EXPECT_THAT(reported(), UnorderedElementsAre("S1", "V1", "PS1", "L1"));
}

// Without links each tap asks the token endpoint once, two requests in all, and routes nowhere.
// Once links are given, the main page opens with pwaURL "main", the chart with "chart", both
// marked as coming from home.
TEST_F(HomeRoutingTest, CallerTuneTapsBeforeTheLinksCameFetchThemAndOpenTheirPageOnceTheyHave) {
    screen.onPivorellPressed(std::nullopt, QStringLiteral("C1"));
    screen.onPivorellTopChartPressed(std::nullopt, QStringLiteral("C1"));
    EXPECT_TRUE(routes().isEmpty());
    EXPECT_THAT(reported(), ElementsAre("C1", "C1"));
    EXPECT_EQ(provider.requestsTo("/api/v5/RBTPWA/GETPWATOKEN").size(), 2u);

    const DataClass links{QStringLiteral("main"), QStringLiteral("back"), QStringLiteral("chart")};
    screen.onPivorellPressed(links, QStringLiteral("C1"));
    screen.onPivorellTopChartPressed(links, QStringLiteral("C1"));
    EXPECT_THAT(routes(), ElementsAre("pivorell main 1", "topChart chart 1"));
}

// With no stored token the first tap only shows a toast; an empty token still counts as stored, so
// all four tiles then open with no further toast, and none of these taps is reported.
TEST_F(HomeRoutingTest, LibraryTilesNeedAStoredTokenAnEmptyOneIncludedAndAreNotReported) {
    clearSettings();
    screen.onMyDownloadPressed();
    EXPECT_TRUE(routes().isEmpty());
    EXPECT_EQ(toasts.texts, QStringList({"Please sign in to continue."}));

    AppData::shared().setLoginToken(QString());
    screen.onMyDownloadPressed();
    screen.onWatchLaterPressed();
    screen.onMyPlaylistPressed();
    screen.onMyFavouritePressed();
    EXPECT_THAT(routes(), ElementsAre("myDownload", "watchLater", "myPlaylist", "favourite"));
    EXPECT_EQ(toasts.texts.size(), 1);
    EXPECT_TRUE(reported().isEmpty());
}

// With the screen's coordinator gone, nothing opens, yet item and see-all taps are still reported;
// the search button sends no report.
TEST_F(HomeRoutingTest, WithoutACoordinatorTapsOpenNothingButAreStillReported) {
    screen.coordinator.reset();
    screen.onItemPressed(homeItem(QStringLiteral("7"), QStringLiteral("R")), QStringLiteral("PT7"));
    screen.seeAll(homeSection(Design::track, QStringLiteral("PT8"), 1, QStringLiteral("R")));
    screen.onSearchButtonPressedd();
    EXPECT_TRUE(routes().isEmpty());
    EXPECT_THAT(reported(), UnorderedElementsAre("PT7", "PT8"));
}

}  // namespace
}  // namespace varnoli::test
