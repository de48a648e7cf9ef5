// The search page driven as the user does, against the stub.
#include "core/AppData.h"
#include "screens/search/SearchVC.h"
#include "screens/search/cells/SearchTopCell.h"
#include "screens/search/cells/WeeklyTrendingCell.h"
#include "ui/ActivityIndicator.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/DropDown.h"
#include "ui/InstantAnimator.h"
#include "ui/TableView.h"

#include "../../coordinator/CoordinatorTest.h"
#include "../../ui/UiTest.h"
#include "../RecordingToasts.h"
#include "ProviderTest.h"
#include "QtPrinters.h"
#include "SearchFixtures.h"
#include "WaitUntilSettled.h"
#include "WindowInput.h"

#include <algorithm>

namespace varnoli::test {
namespace {

// Search requests carry the typed keyword as the `keyword` query parameter; `searches` decodes
// them back.
const std::string kSearchPath = "/api/v5/Search/SearchByKeyword";
// Trending songs and trending videos come from this one endpoint, told apart by the `type` query
// parameter.
const std::string kTrendingPath = "/api/v5/Track/TopTrending";

QString searchedKeyword(const stub::RecordedRequest& request) {
    // The request target is only a path and query, so a placeholder host is prepended for `QUrl`
    // to parse it. The query is decoded and the "keyword=" prefix is cut off. For example,
    // "…?keyword=Nila" gives "Nila". This assumes `keyword` is the first parameter.
    return QUrl(toQString("http://h" + request.target))
        .query(QUrl::FullyDecoded)
        .mid(QStringLiteral("keyword=").size());
}

class SearchVCTest : public ProviderTest {
protected:
    void SetUp() override {
        ProviderTest::SetUp();
        // `storedKeywords` is seeded into `AppData` as the recent-keyword history. Subclass
        // constructors run before `SetUp`, so a subclass that fills the list starts with that
        // history.
        AppData::shared().setSearchKeyword(storedKeywords);
    }

    // Loads the page in a window of its own, active so that clicks give
    // focus, and lets the trending rows arrive.
    void open() {
        screen->view()->setFrame(QRectF(0, 0, 375, 812));
        ASSERT_TRUE(showActive(window()));
        screen->view()->layoutIfNeeded();
        ASSERT_TRUE(waitUntilSettled());
    }

    ui::View& window() const { return *screen->view(); }
    ui::TextField& field() const { return *screen->searchTextEditView; }

    // Clicks into the field and types over what it holds.
    void typeKeyword(const QString& keyword) {
        // Ctrl+A selects the field's text so the typed keyword replaces it.
        click(field());
        pressKey(window(), Qt::Key_A, Qt::ControlModifier);
        typeText(window(), keyword);
    }

    void search(const QString& keyword) {
        typeKeyword(keyword);
        // Return ends editing, and ending editing is what starts the search.
        pressKey(window(), Qt::Key_Return);
    }

    // The top-search chip named `name`, on screen (the page itself, after a
    // failure, when there is none).
    const QWidget& chip(const QString& name) const {
        // Row 0 of the page is the chip strip when the page is in trending mode.
        auto* strip = qobject_cast<SearchTopCell*>(screen->collectionView->cellForItem({0, 0}));
        if (strip != nullptr) {
            // Looks up the chip by its name, which gives its index in the strip's list.
            const auto at = std::ranges::find(strip->dataSource, name, &TopSearchModel::name);
            if (const auto* cell =
                    strip->collectionView->cellForItem({0, int(at - strip->dataSource.begin())})) {
                return *cell;
            }
        }
        // Returning the page instead of a chip keeps the caller's `click` usable after the failure
        // has been reported.
        ADD_FAILURE() << "no chip " << name.toStdString();
        return window();
    }

    QStringList searches() const {
        QStringList keywords;
        for (const auto& request : provider.requestsTo(kSearchPath)) {
            keywords << searchedKeyword(request);
        }
        return keywords;
    }

    // The kinds of the rows shown, or "trending".
    QStringList rows() const {
        // Outside search mode the rows are the fixed trending ones, so they are summarized as a
        // single entry.
        if (!screen->adapter->isSearch) {
            return {QStringLiteral("trending")};
        }
        QStringList kinds;
        for (const SearchModel& shown : screen->adapter->searchDataSource) {
            // A section without a type contributes an empty string, keeping one entry per row.
            kinds << shown.type.value_or(QString());
        }
        return kinds;
    }

    void scriptSearchReply(const std::string& body) {
        provider.script("GET", kSearchPath, stub::Reply::json(200, body), 1);
    }

    QStringList storedKeywords;
    // Members initialize in declaration order, so these services are installed before `screen` is
    // built. The animator runs animations instantly, the measurer gives fixed text widths, and
    // toasts are recorded.
    ScopedService<ui::Animator> animator{std::make_unique<ui::InstantAnimator>()};
    ScopedService<ui::TextMeasurer> measurer{std::make_unique<FixedTextMeasurer>()};
    ScopedService<ui::ToastPresenter> toastSlot{std::make_unique<RecordingToasts>()};
    // Binds to the presenter installed just above, so tests can read the toasts that were shown.
    RecordingToasts& toasts = static_cast<RecordingToasts&>(*toastSlot);
    std::shared_ptr<RecordingCoordinator> router = std::make_shared<RecordingCoordinator>();
    // Built last, after every service it uses is in place, with the recording coordinator as its
    // router.
    std::unique_ptr<SearchVC> screen = std::make_unique<SearchVC>(router);
};

TEST_F(SearchVCTest, OpeningLoadsTheTrendingSongsBeforeTheVideos) {
    // Holds only the trending-songs request, leaving any others free.
    stub::Gate songs = provider.holdTarget("GET", kTrendingPath + "?type=S");
    screen->view()->setFrame(QRectF(0, 0, 375, 812));
    // Setting a frame is enough to start loading; the wait ends once the held songs request has
    // arrived.
    ASSERT_TRUE(waitUntilSettled(songs));
    // The videos request is not sent while the songs reply is held, so the videos load after the
    // songs.
    EXPECT_EQ(provider.requestsTo(kTrendingPath).size(), 1u);
    // The three trending rows exist before any trending data has arrived.
    EXPECT_EQ(screen->collectionView->numberOfItems(0), 3);

    songs.release();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(provider.requestsTo(kTrendingPath).size(), 2u);
    EXPECT_EQ(screen->adapter->weeklyTrending.size(), 8);
    EXPECT_FALSE(screen->adapter->trendingVideo.isEmpty());
    EXPECT_EQ(rows(), QStringList{"trending"});
    EXPECT_FALSE(screen->loader->isAnimating());
}

TEST_F(SearchVCTest, ReturnEndsEditingWhichSearchesOnceAndRecordsTheKeyword) {
    open();
    stub::Gate reply = provider.holdTarget("GET", kSearchPath + "?keyword=Nila");
    search(QStringLiteral("Nila"));
    // Return ends editing at once, before the reply comes.
    EXPECT_FALSE(field().isEditing());
    ASSERT_TRUE(waitUntilSettled(reply));
    // The loader spins while the search reply is held.
    EXPECT_TRUE(screen->loader->isAnimating());
    reply.release();
    ASSERT_TRUE(waitUntilSettled());

    EXPECT_EQ(searches(), QStringList{"Nila"});
    // The searched keyword is saved to the stored history and shown in the recent-keywords list.
    EXPECT_EQ(AppData::shared().searchKeyword(), QStringList{"Nila"});
    EXPECT_EQ(screen->keywordList->dataSource(), QStringList{"Nila"});
    // The stub's reply for this keyword has artist, album, track and video sections.
    EXPECT_EQ(rows(), QStringList({"A", "R", "S", "V"}));
    EXPECT_FALSE(screen->loader->isAnimating());
}

class SearchVCWithKeywordsTest : public SearchVCTest {
protected:
    // Runs before `SetUp`, so these two keywords are stored before the screen loads.
    SearchVCWithKeywordsTest() { storedKeywords = {QStringLiteral("Arif"), QStringLiteral("Dusk")}; }
};

TEST_F(SearchVCWithKeywordsTest, TheClickIntoTheFieldOpensTheRecentKeywordsAndAClickInsideKeepsThemOpen) {
    open();
    EXPECT_EQ(screen->keywordList->dataSource(), storedKeywords);
    click(field());
    EXPECT_TRUE(field().isEditing());
    EXPECT_TRUE(screen->keywordList->isShown());
    // A second click inside the field must not close the list of recent keywords.
    click(field(), QPointF(4, 4));
    EXPECT_TRUE(screen->keywordList->isShown());
}

// The typed fragment is neither searched nor recorded: the picked keyword replaces it.
TEST_F(SearchVCWithKeywordsTest, ClickingARecentKeywordWhileTypingSearchesItTwiceAndKeepsItsPlace) {
    open();
    typeKeyword(QStringLiteral("Ar"));
    ASSERT_TRUE(screen->keywordList->isShown());
    // Row 0 is "Arif", the first stored keyword.
    ui::TableViewCell* row = screen->keywordList->listView()->cellForRow({0, 0});
    ASSERT_NE(row, nullptr);
    click(*row);

    EXPECT_EQ(field().text(), "Arif");
    EXPECT_FALSE(field().isEditing());
    EXPECT_FALSE(screen->keywordList->isShown());
    ASSERT_TRUE(waitUntilSettled());
    // "Arif" is searched twice, and the fragment "Ar" is never sent.
    EXPECT_EQ(searches(), QStringList({"Arif", "Arif"}));
    // The history stays as it was: nothing is added, and "Arif" is not moved.
    EXPECT_EQ(AppData::shared().searchKeyword(), storedKeywords);
    EXPECT_EQ(rows(), QStringList({"A", "R", "S"}));
}

// The chip neither ends the editing nor records anything, the typed fragment included.
TEST_F(SearchVCTest, AFeaturedChipClickedWhileTypingSearchesItsArtistAndLeavesTheEditingAlone) {
    open();
    typeKeyword(QStringLiteral("Ke"));
    // The chip is found on screen by its name and clicked with real input.
    click(chip(QStringLiteral("Kestra")));
    // The chip's artist name replaces the fragment, but the field keeps editing.
    EXPECT_EQ(field().text(), "Kestra");
    EXPECT_TRUE(field().isEditing());
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(searches(), QStringList{"Kestra"});
    // Neither "Ke" nor "Kestra" is recorded in the history.
    EXPECT_TRUE(AppData::shared().searchKeyword().isEmpty());
    EXPECT_EQ(rows(), QStringList{"A"});
}

TEST_F(SearchVCTest, ATrendingTileClickedWhileTypingPlaysWithoutSearchingTheFragment) {
    open();
    typeKeyword(QStringLiteral("Ni"));
    // Row 1 of the page holds the weekly trending songs.
    auto* songs = qobject_cast<WeeklyTrendingCell*>(screen->collectionView->cellForItem({0, 1}));
    ASSERT_NE(songs, nullptr);
    const ui::CollectionViewCell* tile = songs->collectionView->cellForItem({0, 2});
    ASSERT_NE(tile, nullptr);
    click(*tile);

    // The third of the eight trending songs is played, at index 2.
    EXPECT_EQ(router->routes, QStringList{"player: 2 of 8"});
    EXPECT_TRUE(field().isEditing());
    ASSERT_TRUE(waitUntilSettled());
    // The typed fragment is never searched, even after the wait.
    EXPECT_TRUE(searches().isEmpty());
    EXPECT_TRUE(AppData::shared().searchKeyword().isEmpty());
}

TEST_F(SearchVCTest, TheBrowsingChipsOpenTheirLists) {
    open();
    click(chip(QStringLiteral("Artist")));
    click(chip(QStringLiteral("Video")));
    // The Album kind has no chip here, so it is sent straight to the screen; it adds no route.
    screen->onTopSearchPressed({TopSearchType::Album, std::nullopt});
    // Neither browsing chip searches; the video list opens with no videos in it.
    EXPECT_EQ(router->routes, QStringList({"popular artists", "video list: Videos, 0 videos"}));
    EXPECT_TRUE(searches().isEmpty());
}

TEST_F(SearchVCTest, RepliesWithoutHitsLeaveTheRowsAndOnlyAnAllEmptyOneSaysSo) {
    open();
    // Sections are present but hold no hits, the album section not even a `data` field. One
    // "Search Result Empty" toast is shown, for 3000 ms at the bottom.
    scriptSearchReply(R"({"status":"1","data":{"Artist":{"type":"A","data":[]},"Album":{"type":"R"}}})");
    search(QStringLiteral("zzz"));
    ASSERT_TRUE(waitUntilSettled());
    ASSERT_EQ(toasts.shown.size(), 1);
    EXPECT_EQ(toasts.shown.front().toast.text, "Search Result Empty");
    EXPECT_EQ(toasts.shown.front().toast.duration, std::chrono::milliseconds(3000));
    EXPECT_EQ(toasts.shown.front().toast.position, ui::Toast::Position::Bottom);
    // An empty result leaves the page in trending mode.
    EXPECT_EQ(rows(), QStringList{"trending"});

    // A reply with no `data` at all adds no second toast and still leaves the trending rows.
    scriptSearchReply(R"({"status":"1"})");
    search(QStringLiteral("yyy"));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(toasts.shown.size(), 1);
    EXPECT_EQ(rows(), QStringList{"trending"});
    EXPECT_FALSE(screen->loader->isAnimating());
}

TEST_F(SearchVCTest, MixedKindsShowTheirRowsAndPlaylistOrBannerSectionsTakeNoSpace) {
    open();
    scriptSearchReply(R"({"data":{
        "Artist":{"type":"A","data":[{"ContentID":"1","image":"i","title":"t","ContentType":"A","Duration":"0"}]},
        "Album":{"type":"P","data":[{"ContentID":"2","image":"i","title":"t","ContentType":"P","Duration":"0"}]},
        "Video":{"type":"B","data":[{"ContentID":"3","image":"i","title":"t","ContentType":"B","Duration":"0"}]},
        "PodcastTrack":{"type":"PT","data":[{"ContentID":"4","image":"i","title":"t","ContentType":"PDJG","Duration":"0"}]}}})");
    search(QStringLiteral("mix"));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(rows(), QStringList({"A", "P", "B", "PT"}));
    ui::CollectionView& list = *screen->collectionView;
    list.layoutIfNeeded();
    // P and B rows are given a zero size, so they take no space, while the PT row gets a full
    // track-row size.
    EXPECT_EQ(screen->adapter->sizeForItem(list, {0, 1}), QSizeF(0, 0));
    EXPECT_EQ(screen->adapter->sizeForItem(list, {0, 2}), QSizeF(0, 0));
    EXPECT_EQ(screen->adapter->sizeForItem(list, {0, 3}), QSizeF(343, 208));
}

TEST_F(SearchVCTest, AFailedSearchOrOneThatCannotBeSentStopsTheLoaderWithAToast) {
    open();
    // A 500 reply with a body that is not JSON.
    provider.script("GET", kSearchPath, stub::Reply::json(500, "unavailable"), 1);
    search(QStringLiteral("Nila"));
    ASSERT_TRUE(waitUntilSettled());
    // An unparseable base URL means the next search cannot be sent at all; that failure too must
    // stop the loader and toast.
    qputenv("VARNOLI_API_BASE_URL", "http://[bad");
    search(QStringLiteral("Arif"));
    ASSERT_TRUE(waitUntilSettled());

    // One toast for each failed search.
    EXPECT_EQ(toasts.shown.size(), 2);
    EXPECT_FALSE(screen->loader->isAnimating());
    EXPECT_EQ(rows(), QStringList{"trending"});
}

TEST_F(SearchVCTest, OnlyTheLatestKeywordsRowsShowWhenAnEarlierReplyComesLate) {
    open();
    // Holds only the reply for "Nila", so "Dusk" is answered first.
    stub::Gate late = provider.holdTarget("GET", kSearchPath + "?keyword=Nila");
    search(QStringLiteral("Nila"));
    search(QStringLiteral("Dusk"));
    ASSERT_TRUE(waitUntilSettled(late));
    // While "Nila" is still held, the rows already show the reply for "Dusk".
    EXPECT_EQ(rows(), QStringList({"A", "R", "S", "V"}));

    late.release();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(searches(), QStringList({"Nila", "Dusk"}));
    // When the late "Nila" reply arrives it is ignored: the first hit is still from the "Dusk"
    // reply.
    EXPECT_EQ(rows(), QStringList({"A", "R", "S", "V"}));
    EXPECT_EQ(screen->adapter->searchDataSource.front().data->front().title, "Dusk Avenue");
}

TEST_F(SearchVCTest, ClearingTheFieldBringsBackTheTrendingRowsAndDropsTheReplyUnderWay) {
    open();
    search(QStringLiteral("Nila"));
    ASSERT_TRUE(waitUntilSettled());
    ASSERT_EQ(rows(), QStringList({"A", "R", "S", "V"}));

    stub::Gate late = provider.holdTarget("GET", kSearchPath + "?keyword=Arif");
    search(QStringLiteral("Arif"));
    // Clicks back into the field while the reply for "Arif" is still held, then selects all and
    // deletes.
    click(field());
    pressKey(window(), Qt::Key_A, Qt::ControlModifier);
    pressKey(window(), Qt::Key_Backspace);
    // Emptying the field restores the trending rows and stops the loader at once, without waiting
    // for the held reply.
    EXPECT_EQ(rows(), QStringList{"trending"});
    EXPECT_FALSE(screen->loader->isAnimating());

    late.release();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(searches(), QStringList({"Nila", "Arif"}));
    // The late "Arif" reply, once released, does not bring search rows back.
    EXPECT_EQ(rows(), QStringList{"trending"});
}

class SearchRouteTest : public CoordinatorTest {};

TEST_F(SearchRouteTest, TheSearchRouteOpensTheSearchPageAndBackLeavesIt) {
    coordinator->gotoSearch();
    auto* page = dynamic_cast<SearchVC*>(top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->coordinator(), coordinator);
    // Laying out the tab view gives the back button its geometry, so the click lands on it.
    tabs->view()->layoutIfNeeded();
    click(*page->backButton);
    EXPECT_EQ(top(), hostScreen);
    // Runs the deletions that popping the page scheduled.
    flushDeletes();
}

}  // namespace
}  // namespace varnoli::test
