// The home feed's list on a real collection view: which row each design
// gets and its size, the footer, the shortcut row and the paging trigger.
#include "common/section-rows/HomeRowCell.h"
#include "common/section-rows/PodcastLiveCell.h"
#include "core/AppData.h"
#include "platform/HostSettings.h"
#include "screens/home/HomeAdapter.h"
#include "screens/home/cells/BannerCell.h"
#include "screens/home/cells/DownloadHomeCell.h"
#include "screens/home/cells/DownloadHomeItem.h"
#include "screens/home/cells/PivorellCell.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/PageControl.h"

#include "../../ui/UiTest.h"
#include "HomeSections.h"
#include "ProviderTest.h"
#include "RecordingHomeScreen.h"

#include <gmock/gmock.h>

namespace varnoli::test {
namespace {

using ::testing::ElementsAre;

// The adapter reads this host setting when it decides whether to add the library shortcut row.
void setPremium(bool shown) {
    platform::openHostSettings()->setValue(QStringLiteral("isPremiumFeatureShow"), shown);
}

class HomeAdapterTest : public UiTest {
protected:
    // Settings are cleared so that a premium flag left by another test cannot change the feed. The
    // 4000-point height keeps every row on screen at once, and the 16-point inset on each side is
    // why rows are the width less 32.
    HomeAdapterTest() {
        clearSettings();
        collection.setFrame(QRectF(0, 0, ui::Screen::width(), 4000));
        collection.setContentInset(ui::EdgeInsets::all(16));
        HomeAdapter::registerRows(collection);
        collection.setDataSource(&adapter);
        collection.setDelegate(&adapter);
    }
    // Cleared again so that a premium flag set here does not reach later tests.
    ~HomeAdapterTest() override { clearSettings(); }

    // Layout is what creates the visible rows, and it is when a row is shown that the last one
    // asks for the next page.
    void show(QList<Patch> sections) {
        adapter.dataSource = std::move(sections);
        collection.reloadData();
        collection.layoutIfNeeded();
    }

    // Returns "none" when no cell exists at that item.
    QString rowClass(int item) {
        ui::CollectionViewCell* cell = collection.cellForItem({0, item});
        return cell ? QString::fromLatin1(cell->metaObject()->className()) : QStringLiteral("none");
    }

    // The screen is declared before the adapter because the adapter is built with a pointer to it;
    // the collection is declared last, so it is destroyed first and never outlives its data source
    // and delegate.
    RecordingHomeScreen screen;
    HomeAdapter adapter{&screen};
    ui::CollectionView collection;
};

// Runs the same checks at each phone width given as the parameter.
class HomeAdapterWidths : public HomeAdapterTest, public ::testing::WithParamInterface<double> {
protected:
    // SetUp runs after the fixture constructor, so this width replaces the one set there; the
    // screen size changes too.
    void SetUp() override {
        ui::Screen::setSize(QSizeF(GetParam(), 812));
        collection.setFrame(QRectF(0, 0, GetParam(), 4000));
    }
};

TEST_P(HomeAdapterWidths, EachDesignGetsItsRowAndSizeAndTheFeedEndsWithTheFooter) {
    const double width = GetParam();
    const double rowWidth = width - 32;
    // The banner height keeps a 41:15 ratio to the row width; at 375 points it is 343 × 15 / 41,
    // about 125.49.
    const double banner = rowWidth * 15 / 41;
    struct Row {
        Design design;
        const char* rowClass;
        QSizeF size;
    };
    // A design with no row of its own gets the base cell class and a zero size.
    const std::vector<Row> rows{
        {Design::artist, "varnoli::HomeCircularCell", {rowWidth, 170}},
        {Design::playlist, "varnoli::HomePlaylistCell", {rowWidth, 156}},
        {Design::release, "varnoli::HomeSquareCell", {rowWidth, 208}},
        {Design::track, "varnoli::HomeSquareCell", {rowWidth, 208}},
        {Design::podcast, "varnoli::HomeSquareCell", {rowWidth, 208}},
        {Design::podcastShow, "varnoli::HomeSquareCell", {rowWidth, 208}},
        {Design::video, "varnoli::HomeTrendingVideoCell", {rowWidth, 200}},
        {Design::pivorell, "varnoli::PivorellCell", {rowWidth, 150}},
        {Design::download, "varnoli::DownloadHomeCell", {rowWidth, 120}},
        {Design::podcastLive, "varnoli::PodcastLiveCell", {rowWidth, banner}},
        {Design::discover, "varnoli::BannerCell", {rowWidth, banner}},
        {Design::unknown, "varnoli::ui::CollectionViewCell", {0, 0}},
    };
    QList<Patch> sections;
    for (const Row& row : rows) {
        // Each section's code is its index, so every code is distinct.
        sections << homeSection(row.design, QString::number(sections.size()));
    }
    show(sections);

    for (std::size_t at = 0; at < rows.size(); ++at) {
        SCOPED_TRACE(rows[at].rowClass);
        EXPECT_EQ(rowClass(int(at)), QLatin1String(rows[at].rowClass));
        EXPECT_EQ(collection.frameForItem({0, int(at)})->size(), rows[at].size);
    }
    // The footer spans the whole width, not the inset width, and is 20 points high.
    EXPECT_EQ(adapter.referenceSizeForFooter(collection, 0), QSizeF(width, 20));
    EXPECT_NE(collection.dequeueReusableSupplementaryView(ui::SupplementaryKind::Footer,
                                                          QStringLiteral("CommonFooter"), {0, 0}),
              nullptr);
    EXPECT_EQ(adapter.minimumLineSpacing(collection, 0), 16);
    EXPECT_EQ(adapter.insetForSection(collection, 0)->bottom, 16);
}

INSTANTIATE_TEST_SUITE_P(PhoneWidths, HomeAdapterWidths, ::testing::Values(320.0, 375.0, 414.0));

// Both rows are on screen, yet only the second asks for the next page; showing it again asks
// again.
TEST_F(HomeAdapterTest, OnlyTheLastRowAsksForTheNextPageEachTimeItIsShown) {
    show({homeSection(Design::track, QStringLiteral("A")), homeSection(Design::track, QStringLiteral("B"))});
    EXPECT_THAT(screen.calls, ElementsAre("loadMore"));

    collection.reloadData();
    collection.layoutIfNeeded();
    EXPECT_THAT(screen.calls, ElementsAre("loadMore", "loadMore"));
}

// pageSizes lists the sizes of the pages passed one by one to addPatches; serverSendsOne turns the
// last section of the first page into a download row; expectedAt is where the row coded "D" ends
// up, and expectedCount is the final number of sections.
struct ShortcutCase {
    std::string name;
    bool premium;
    QList<int> pageSizes;
    bool serverSendsOne;
    int expectedAt;  // -1: none
    int expectedCount;
};

class HomeShortcut : public HomeAdapterTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(HomeShortcut, TheLibraryRowIsInsertedThirdOncePremiumFeaturesShow) {
    const ShortcutCase& given = GetParam();
    setPremium(given.premium);
    int code = 0;
    for (const int size : given.pageSizes) {
        QList<Patch> page;
        for (int at = 0; at < size; ++at) {
            page << homeSection(Design::track, QString::number(code++));
        }
        // code equals size only after the first page: with pages {3, 3}, code is 3 then 6, so only
        // the first page is changed.
        if (given.serverSendsOne && code == size) {
            page.back().design = Design::download;
        }
        adapter.addPatches(page);
    }
    int shortcuts = 0;
    int insertedAt = -1;
    // The inserted shortcut is recognised by its code "D"; a server-sent download row has a
    // numeric code.
    for (int at = 0; at < adapter.dataSource.size(); ++at) {
        if (adapter.dataSource[at].code == QLatin1String("D")) {
            insertedAt = at;
            EXPECT_EQ(adapter.dataSource[at].design, Design::download);
        }
        shortcuts += adapter.dataSource[at].design == Design::download ? 1 : 0;
    }
    EXPECT_EQ(insertedAt, given.expectedAt);
    EXPECT_EQ(adapter.dataSource.size(), given.expectedCount);
    // Whatever the pages, the feed holds at most one download row.
    EXPECT_LE(shortcuts, 1);
}

// With pages {2, 2}, the first page is too short for a shortcut; the second brings four sections,
// so "D" goes in at index 2 and the count is 5.
INSTANTIATE_TEST_SUITE_P(
    Pages, HomeShortcut,
    ::testing::Values(ShortcutCase{"ThreeSectionsGetItThird", true, {3}, false, 2, 4},
                      ShortcutCase{"TwoThenTwoGetItAfterTheFirstTwo", true, {2, 2}, false, 2, 5},
                      ShortcutCase{"TwoSectionsGetNone", true, {2}, false, -1, 2},
                      ShortcutCase{"ALaterPageAddsNoSecond", true, {3, 3}, false, 2, 7},
                      ShortcutCase{"TheServersOwnRowIsTheOnlyOne", true, {3}, true, -1, 3},
                      ShortcutCase{"WithoutPremiumTheFeedIsTheServers", false, {3, 3}, false, -1, 6}),
    CaseName{});

// A live section with no items, as the third argument of 0 gives in the empty-row test too, gets
// its row but hidden.
TEST_F(HomeAdapterTest, ALiveRowIsShownOrHiddenByTheSectionItShows) {
    show({homeSection(Design::podcastLive, QStringLiteral("L"), 0)});
    ASSERT_EQ(rowClass(0), QLatin1String("varnoli::PodcastLiveCell"));
    EXPECT_TRUE(collection.cellForItem({0, 0})->isHidden());

    show({homeSection(Design::podcastLive, QStringLiteral("L"), 1)});
    // The second show reuses the hidden cell, so configuring it must unhide it.
    EXPECT_FALSE(collection.cellForItem({0, 0})->isHidden()) << "a reused row shows again";
}

TEST_F(HomeAdapterTest, SectionsWithoutItemsShowTheirRowEmpty) {
    show({homeSection(Design::pivorell, QStringLiteral("C"), 0),
          homeSection(Design::discover, QStringLiteral("B"), 0),
          homeSection(Design::track, QStringLiteral("T"), 0)});
    auto* callerTunes = qobject_cast<PivorellCell*>(collection.cellForItem({0, 0}));
    ASSERT_NE(callerTunes, nullptr);
    // homeSection names each section "Section" followed by its code.
    EXPECT_EQ(callerTunes->titleLabel->text(), "Section C");
    EXPECT_TRUE(callerTunes->ivImage->image().isNull());
    auto* banners = qobject_cast<BannerCell*>(collection.cellForItem({0, 1}));
    ASSERT_NE(banners, nullptr);
    EXPECT_EQ(banners->pageControl->numberOfPages(), 0);
    auto* tracks = qobject_cast<HomeRowCell*>(collection.cellForItem({0, 2}));
    ASSERT_NE(tracks, nullptr);
    EXPECT_EQ(tracks->titleLabel->text(), "Section T");
    EXPECT_EQ(tracks->collectionView->numberOfItems(0), 0);
}

// Only the caller-tune row and a live row with items react to taps on the row itself. The
// caller-tune row reports "none" until links are set, then their chart address; the empty live row
// and the library row report nothing.
TEST_F(HomeAdapterTest, TapsOnRowsThemselvesOpenTheTopChartAndTheLiveShowOnly) {
    show({homeSection(Design::pivorell, QStringLiteral("C"), 1),
          homeSection(Design::podcastLive, QStringLiteral("L")),
          homeSection(Design::podcastLive, QStringLiteral("E"), 0),
          homeSection(Design::download, QStringLiteral("D"))});
    // Cleared because showing the rows has already recorded a page request.
    screen.calls.clear();
    for (int item = 0; item < 4; ++item) {
        adapter.didSelectItem(collection, {0, item});
    }
    adapter.pivorell = DataClass{QStringLiteral("main"), QStringLiteral("back"), QStringLiteral("chart")};
    adapter.didSelectItem(collection, {0, 0});
    EXPECT_THAT(screen.calls, ElementsAre("topChart none C", "live L0 L", "topChart chart C"));
}

TEST_F(HomeAdapterTest, RowCallbacksBecomeTheScreensOperations) {
    Patch shows = homeSection(Design::podcastShow, QStringLiteral("PS1"), 2, QStringLiteral("PS"));
    Patch episodes = homeSection(Design::podcast, QStringLiteral("PD1"), 3, QStringLiteral("PD"));
    // With its type lowercased, the second episode is reported as songs, while the first is
    // reported as a single item.
    episodes.data[1].contentType = QStringLiteral("pdjg");
    show({homeSection(Design::artist, QStringLiteral("A1")), shows, episodes,
          homeSection(Design::video, QStringLiteral("V1"), 10),
          homeSection(Design::download, QStringLiteral("D")),
          homeSection(Design::discover, QStringLiteral("B1"))});
    screen.calls.clear();

    // The inner list is laid out first so that its tiles exist before one is selected.
    const auto tile = [&](int row, int item) {
        auto* cell = qobject_cast<HomeRowCell*>(collection.cellForItem({0, row}));
        cell->collectionView->layoutIfNeeded();
        cell->didSelectItem(*cell->collectionView, {0, item});
    };
    tile(0, 1);
    tile(1, 0);
    tile(2, 1);
    tile(2, 0);
    tile(3, 3);
    // The See All button of the video row reports the section's code.
    qobject_cast<HomeRowCell*>(collection.cellForItem({0, 3}))
        ->seeAllButton->sendActions(ui::Control::Event::TouchUpInside);
    auto* library = qobject_cast<DownloadHomeCell*>(collection.cellForItem({0, 4}));
    // Each of the four library shortcuts reports its own call; the favourites one reports
    // "myFavourite".
    for (DownloadHomeItem* shortcut : {library->myDownloadView, library->watchLaterView,
                                       library->myPlaylistView, library->myFavouriteView}) {
        shortcut->onClick(*shortcut);
    }
    auto* banners = qobject_cast<BannerCell*>(collection.cellForItem({0, 5}));
    banners->didSelectItem(*banners->collectionView, {0, 2});

    EXPECT_THAT(screen.calls, ElementsAre("artist A11 A1 of 3", "show PS10 PS1", "songs 1 of 3 PD1",
                                          "item PD10 PD1", "video 3 V1", "seeAll V1", "myDownload",
                                          "watchLater", "myPlaylist", "myFavourite", "banner B12"));
}

}  // namespace
}  // namespace varnoli::test
