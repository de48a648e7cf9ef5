/*
 * Drives the podcast home screen end to end. Landing data is either scripted on the stub provider
 * or taken from its default reply, and the screen is opened through the coordinator. The tests
 * then call the adapter and the row cells directly and inspect the table, the recording player,
 * the toasts and the top of the navigation stack. The helpers build landing JSON whose items carry
 * predictable ids. Sections are addressed by their position in the reply, so several tests rely on
 * section 1 being trending (TN) and on sections 0 and 2 holding the carousel and tile rows.
 */
#include "PodcastHomeTest.h"

#include "common/TextKeys.h"
#include "core/AppData.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "platform/DownloadManager.h"
#include "screens/podcast-home/cells/PDHBhootCell.h"
#include "screens/podcast-home/cells/PDHTopCell.h"
#include "screens/podcast-home/cells/PDHTrendingNowCell.h"
#include "ui/Button.h"
#include "ui/Label.h"

#include "WaitUntil.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <limits>

namespace varnoli::test {
namespace {

// One landing item; the fields the screen reads are told apart by id.
QString item(const QString& id) {
    // All fields are fixed except those the id is substituted into, so two items differ only in
    // their episode id, names, codes, presenter, about text and play URL.
    return QStringLiteral(
               R"({"TracktId":"%11","ShowId":"401","EpisodeId":"%1","ShowCode":"JG",)"
               R"("ShowName":"Show %1","EpisodeCode":"JG%1","EpisodeName":"Episode %1",)"
               R"("TrackName":"Track %1","ImageUrl":"","PlayUrl":"podcast/JG/%1/part-1.mp3",)"
               R"("Duration":"10:00","Presenter":"Host %1","About":"About %1","ContentType":"PDJG",)"
               R"("PatchType":"TN","Seekable":true,"CeateDate":"2024-03-02","TotalPlayCount":1,)"
               R"("StartDate":"","EndDate":"","fav":"0","Sort":3,"IsComingSoon":false,)"
               R"("TrackType":"NA","IsPaid":false})")
        .arg(id);
}

// Item ids restart at 4101 in every section, so section("Trending", "TN", 3) holds items 4101,
// 4102 and 4103, and the same ids recur across sections.
QString section(const QString& name, const QString& code, int items) {
    QStringList data;
    for (int i = 1; i <= items; ++i) {
        data << item(QString::number(4100 + i));
    }
    return QStringLiteral(R"({"PatchName":"%1","PatchType":"%2","Data":[%3]})")
        .arg(name, code, data.join(u','));
}

// Wraps the sections in the success envelope and hands it back as std::string, the form the stub
// JSON reply is given here.
std::string landing(const QStringList& sections) {
    return QStringLiteral(R"({"status":"200","message":"Success","data":[%1]})")
        .arg(sections.join(u','))
        .toStdString();
}

// Builds each section's header through the adapter, as the table would, and reads its first label.
// The unique_ptr deletes each header after the read, and a header without a label is recorded as
// "<no title>", so a missing title shows up as a mismatch rather than a null dereference.
QStringList headerTitles(PodcastHomeVC& home) {
    QStringList titles;
    for (int s = 0; s < home.tableView->numberOfSections(); ++s) {
        std::unique_ptr<ui::View> header(home.adapter->viewForHeader(*home.tableView, s));
        auto* label = header->findChild<ui::Label*>();
        titles << (label != nullptr ? label->text() : QStringLiteral("<no title>"));
    }
    return titles;
}

TEST_F(PodcastHomeTest, ShowsEachLandingSectionByItsKindUnderItsTitle) {
    // The four sections are PP, TN, SS and LV with 4, 3, 6 and 2 items, so the expected row counts
    // below depend on the kind, not on the item count.
    provider.script("GET", kLandingPath,
                    stub::Reply::json(200, landing({section("Shows", "PP", 4), section("Trending", "TN", 3),
                                                    section("Tiles", "SS", 6), section("Live", "LV", 2)})));
    PodcastHomeVC& home = open();
    ui::TableView& table = *home.tableView;

    ASSERT_EQ(table.numberOfSections(), 4);
    QList<int> rows;
    for (int s = 0; s < 4; ++s) {
        rows << table.numberOfItems(s);
        EXPECT_EQ(home.adapter->heightForHeader(table, s), 44.0);
        // Footers report the smallest positive double, so each section ends with effectively no
        // footer.
        EXPECT_EQ(home.adapter->heightForFooter(table, s), std::numeric_limits<double>::denorm_min());
    }
    // PP and SS show one row whatever their item count, TN shows one row per item (3) and LV shows
    // none, so the Live header appears with nothing under it.
    EXPECT_EQ(rows, (QList<int>{1, 3, 1, 0}));
    EXPECT_EQ(headerTitles(home), (QStringList{"Shows", "Trending", "Tiles", "Live"}));
    // Row heights by kind: 96 for the carousel row, 190 for each trending row (the first and last
    // are checked) and 136 for the tile row.
    for (const auto& [path, height] : std::vector<std::pair<ui::IndexPath, double>>{
             {{0, 0}, 96}, {{1, 0}, 190}, {{1, 2}, 190}, {{2, 0}, 136}}) {
        ASSERT_TRUE(table.frameForItem(path).has_value());
        EXPECT_EQ(table.frameForItem(path)->height(), height) << path.section << "/" << path.item;
    }
    // Opening and laying out the screen must fetch the landing data only once.
    EXPECT_EQ(provider.requestsTo(kLandingPath).size(), 1u);
}

// A section's kind is its code exactly as sent.
TEST_F(PodcastHomeTest, OnlyTheExactCodesHaveRows) {
    // The adapter is exercised on its own, with no screen, by swapping its data source for one
    // patch per case.
    PodcastHomeAdapter adapter(nullptr);
    ui::TableView table;
    // Each case has two items, so TN yields 2 rows (one per item) while PP and SS yield 1.
    // Lowercase, mixed-case, empty and unknown codes all yield 0.
    const std::vector<std::pair<QString, int>> cases{
        {"PP", 1}, {"SS", 1}, {"TN", 2}, {"unknown", 0}, {"tn", 0}, {"Tn", 0}, {"pp", 0}, {"", 0}, {"XX", 0}};
    for (const auto& [code, rows] : cases) {
        PodcastHomePatch patch;
        patch.patchType = code;
        patch.data = {PodcastHomePatchItem{}, PodcastHomePatchItem{}};
        adapter.dataSource = {patch};
        EXPECT_EQ(adapter.numberOfRows(table, 0), rows) << code.toStdString();
    }
    // A trending section with no items has no rows.
    PodcastHomePatch emptyTrending;
    emptyTrending.patchType = QStringLiteral("TN");
    adapter.dataSource = {emptyTrending};
    EXPECT_EQ(adapter.numberOfRows(table, 0), 0);
}

TEST_F(PodcastHomeTest, ATrendingRowPlaysItsWholeSectionFromThatRowEveryTime) {
    PodcastHomeVC& home = open();
    // The default landing reply is used here, and section 1 must be trending for {1, 1} to be a
    // trending row.
    const QList<PodcastHomePatchItem> trending = home.adapter->dataSource.at(1).data;
    ASSERT_EQ(home.adapter->dataSource.at(1).patchType, "TN");

    // Selecting the same row twice checks that a repeat tap starts playback again rather than
    // being ignored or toggled.
    home.adapter->didSelectRow(*home.tableView, {1, 1});
    home.adapter->didSelectRow(*home.tableView, {1, 1});

    ASSERT_EQ(player().plays.size(), 2);
    // Each play carries the whole section in order, mapped item to song by episode id, episode
    // name and show code, and starts at the tapped row's index.
    for (const RecordingPlayer::Play& play : player().plays) {
        EXPECT_EQ(play.index, 1);
        ASSERT_EQ(play.songs.size(), trending.size());
        for (qsizetype i = 0; i < trending.size(); ++i) {
            EXPECT_EQ(play.songs[i].contentID, trending[i].episodeID);
            EXPECT_EQ(play.songs[i].title, trending[i].episodeName);
            EXPECT_EQ(play.songs[i].podcastShowCode, trending[i].showCode);
        }
    }
    // No player root is set, and the play is not marked as radio.
    EXPECT_FALSE(player().root.has_value());
    EXPECT_FALSE(player().isRadio);
}

TEST_F(PodcastHomeTest, SelectingACarouselOrTileRowItselfDoesNothing) {
    PodcastHomeVC& home = open();
    // Only trending rows react to row selection. The carousel and tile rows leave both playback
    // and the stack untouched, because their items are tapped inside the row's own collection
    // view.
    home.adapter->didSelectRow(*home.tableView, {0, 0});
    home.adapter->didSelectRow(*home.tableView, {2, 0});
    EXPECT_TRUE(player().plays.isEmpty());
    EXPECT_EQ(top(), &home);
}

TEST_F(PodcastHomeTest, CarouselItemsOpenTheWholeShowAndTilesOneEpisode) {
    PodcastHomeVC& home = open();
    struct Case {
        int section;
        int item;
        bool isShow;
        // Each case taps one item inside its row's collection view. rowAt scrolls the row into
        // view first, so the cell exists.
        std::function<void(int item)> tap;
    };
    const std::vector<Case> cases{
        {0, 2, true,
         [&](int item) {
             auto* row = rowAt<PDHTopCell>(home, {0, 0});
             ASSERT_NE(row, nullptr);
             // collectionVieew is the carousel cell's own member name, unlike the tile cell's
             // collectionView.
             row->didSelectItem(*row->collectionVieew, {0, item});
         }},
        {2, 3, false,
         [&](int item) {
             auto* row = rowAt<PDHBhootCell>(home, {2, 0});
             ASSERT_NE(row, nullptr);
             row->didSelectItem(*row->collectionView, {0, item});
         }},
    };
    for (const Case& c : cases) {
        // The expected values come from the adapter's data at the same section and item that is
        // tapped.
        const PodcastHomePatchItem tapped = home.adapter->dataSource.at(c.section).data.at(c.item);
        c.tap(c.item);

        const auto* opened = valuesOf<PodcastAudioVCValues>(top());
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(opened->episode.has_value());
        EXPECT_EQ(QString::number(opened->episode->id), tapped.episodeID);
        EXPECT_EQ(opened->episode->code, tapped.showCode);
        // Carousel items open the whole show (isShow true), while tile items open a single
        // episode.
        EXPECT_EQ(opened->isShow, c.isShow);
        // Popping without animation returns to the home screen, so the next case finds its row
        // again.
        coordinator->pop(false);
    }
    // Opening the podcast page never starts playback.
    EXPECT_TRUE(player().plays.isEmpty());
}

TEST_F(PodcastHomeTest, ARowReusedForAnotherSectionReportsOnlyItsNewItems) {
    PodcastHomeVC& home = open();
    auto* carousel = rowAt<PDHTopCell>(home, {0, 0});
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->collectionVieew->numberOfItems(0), home.adapter->dataSource.at(0).data.size());
    QStringList pressed;
    // The handler replaces whatever the screen installed, so the test sees exactly what the row
    // reports.
    carousel->onItemPressed = [&](const PodcastHomePatchItem& item) { pressed << item.episodeID; };
    // The carousel row is given one item from section 2, as if reused for another section. After
    // reloadItems it must show and report that item alone, not its earlier carousel items.
    carousel->dataSource = home.adapter->dataSource.at(2).data.mid(0, 1);
    carousel->reloadItems();
    EXPECT_EQ(carousel->collectionVieew->numberOfItems(0), 1);
    carousel->didSelectItem(*carousel->collectionVieew, {0, 0});
    EXPECT_EQ(pressed, QStringList{home.adapter->dataSource.at(2).data.at(0).episodeID});
}

TEST_F(PodcastHomeTest, ATrendingRowsDownloadButtonDownloadsItsEpisodeOnce) {
    // The download-path request; counting it shows whether a second download was started.
    constexpr auto kUrlPath = "/api/v5/clientstreaming/getdwnpth";
    AppData::shared().setLoginToken(QStringLiteral("session-7"));
    PodcastHomeVC& home = open();
    const PodcastHomePatchItem first = home.adapter->dataSource.at(1).data.at(0);
    const DatabaseHandler store{viewContext()};

    rowAt<PDHTrendingNowCell>(home, {1, 0})->onDownloadPressed();
    // The download counts as done once the episode is stored. Waiting for the work to settle then
    // lets the download-history post finish before it is counted.
    ASSERT_TRUE(waitUntil([&] { return store.getSongBy(first.episodeID).has_value(); }));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(provider.requestsTo("/api/v5/DownloadHistory/DownloadHistoryPostV2").size(), 1u);
    // The row is fetched again after everything has settled, and its download button must now be
    // selected.
    auto* row = rowAt<PDHTrendingNowCell>(home, {1, 0});
    EXPECT_TRUE(row->downloadButton->isSelected());

    // A second press on an already downloaded episode must not ask for another download path.
    row->onDownloadPressed();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(provider.requestsTo(kUrlPath).size(), 1u);
}

TEST_F(PodcastHomeTest, ATrendingRowsRefusedDownloadIsToldAndStoresNothing) {
    AppData::shared().setLoginToken(QStringLiteral("session-7"));
    PodcastHomeVC& home = open();
    const PodcastHomePatchItem first = home.adapter->dataSource.at(1).data.at(0);
    // A file where the downloads folder belongs: the manager cannot make it.
    const QString folder = platform::DownloadManager::shared().folder();
    // removeRecursively also returns true when the folder does not exist, so this step holds on a
    // fresh run.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile inTheWay(folder);
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));

    rowAt<PDHTrendingNowCell>(home, {1, 0})->onDownloadPressed();
    // The toast signals that the download gave up. Settling afterwards lets any late work finish
    // before the store and the button are checked.
    ASSERT_TRUE(waitUntil([&] { return !toasts().texts.isEmpty(); }));
    ASSERT_TRUE(waitUntilSettled());

    // Exactly one toast is shown, carrying the caller-tune failure text.
    EXPECT_EQ(toasts().texts, QStringList{localized(CallerTuneKey::callerTuneFailedDetail)});
    EXPECT_FALSE(DatabaseHandler{viewContext()}.getSongBy(first.episodeID).has_value());
    EXPECT_FALSE(rowAt<PDHTrendingNowCell>(home, {1, 0})->downloadButton->isSelected());
    // The blocking file is removed so that later tests can create the folder.
    inTheWay.remove();
}

TEST_F(PodcastHomeTest, AFailedLoadLeavesTheTableEmptyAndSaysNothing) {
    // With a 500 reply the table gets no sections and no toast is shown.
    provider.script("GET", kLandingPath, stub::Reply::json(500, R"({"message":"down"})"));
    PodcastHomeVC& home = open();
    EXPECT_EQ(home.tableView->numberOfSections(), 0);
    EXPECT_TRUE(toasts().texts.isEmpty());
}

TEST_F(PodcastHomeTest, BackPopsAndSearchOpensTheSearchScreen) {
    PodcastHomeVC& home = open();
    // Search pushes another screen on top. Popping it restores the home screen, and back then pops
    // the home screen itself, leaving the host.
    home.onSearchPressed();
    EXPECT_NE(top(), &home);
    coordinator->pop(false);
    ASSERT_EQ(top(), &home);
    home.onBackPressed();
    EXPECT_EQ(top(), hostScreen);
}

}  // namespace
}  // namespace varnoli::test
