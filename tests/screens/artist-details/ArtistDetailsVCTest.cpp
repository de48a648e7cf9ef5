/*
 * Opens the artist details page through the coordinator against the stub provider. It checks the
 * page's six sections, their insets and footers, the biography fold, playing, sharing, switching
 * artists and selection driven by player notifications. Held gates on the songs request let tests
 * look at the page before songs arrive and decide which of two overlapping replies lands. Section
 * 0 holds the header with its play button, 1 the biography, 3 the songs and 5 the artists you may
 * like. A separate suite checks BiographyOverrides, which chooses between an override text, hidden
 * names and the fetched biography.
 */
#include "screens/artist-details/ArtistDetailsVC.h"

#include "../ScreenTest.h"

#include "common/BackSearchBar.h"
#include "common/SongsCell.h"
#include "common/TextKeys.h"
#include "common/detail-page/BiographyCell.h"
#include "platform/HostSettings.h"
#include "screens/artist-details/BiographyOverrides.h"
#include "screens/artist-details/cells/ArtistTopCell.h"
#include "screens/artist-details/cells/YouMayLikeCell.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

#include "RecordingHostNotifier.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <memory>

namespace varnoli::test {
namespace {

// Screen width the page is laid out at; the header item is this less 32 and the last footer spans
// all of it.
constexpr double kWidth = 375;
constexpr auto kSongsPath = "/api/v5/Artist/GetArtistContent";

// Content and artist ID get the same value, so the page finds the artist whichever one it reads.
ArtistDataModel artist(const char* id, const char* name) {
    ArtistDataModel item;
    item.contentID = QString::fromLatin1(id);
    item.artistID = QString::fromLatin1(id);
    item.artistName = QString::fromLatin1(name);
    return item;
}

class ArtistDetailsVCTest : public ScreenTest {
protected:
    // Goes through the coordinator so the page is made and pushed as in the app, then waits for
    // every load before laying out.
    ArtistDetailsVC& open(const ArtistDataModel& shown, const QList<ArtistDataModel>& others = {}) {
        coordinator->gotoArtistDetails(shown, others);
        auto* page = dynamic_cast<ArtistDetailsVC*>(top());
        EXPECT_NE(page, nullptr);
        EXPECT_TRUE(waitUntilSettled());
        page->view()->layoutIfNeeded();
        return *page;
    }

    ArtistDetailsVC& openNila() {
        // Nila Rahman, with one other artist as the You May Like row's only entry.
        return open(artist("3101", "Nila Rahman"), {artist("3102", "The Paper Lanterns")});
    }

    static QList<int> itemCounts(ArtistDetailsVC& page) {
        QList<int> counts;
        for (int section = 0; section < page.collectionView->numberOfSections(); ++section) {
            counts << page.collectionView->numberOfItems(section);
        }
        return counts;
    }

    static ui::EdgeInsets inset(ArtistDetailsVC& page, int section) {
        return page.adapter->insetForSection(*page.collectionView, section)
            .value_or(ui::EdgeInsets{-1, -1, -1, -1});
    }

    template <class Cell>
    static Cell* cellAt(ArtistDetailsVC& page, int section, int row = 0) {
        // Yields null when the item has no cell yet or its cell is of another type.
        return qobject_cast<Cell*>(page.collectionView->cellForItem({section, row}));
    }
};

TEST_F(ArtistDetailsVCTest, ShowsTheSixPartsOnceLoadedWithTheBackTitle) {
    ArtistDetailsVC& page = openNila();
    EXPECT_EQ(page.navBar->titleLabel->text(), localized(ToastMessageKey::back));
    // Six songs in section 3 and one item in every other section.
    EXPECT_EQ(itemCounts(page), (QList<int>{1, 1, 1, 6, 1, 1}));
    for (int section = 0; section < 5; ++section) {
        EXPECT_TRUE(inset(page, section) == (ui::EdgeInsets{16, 0, 0, 0})) << section;
    }
    // Only the last section has a bottom inset and a 20-point footer.
    EXPECT_TRUE(inset(page, 5) == (ui::EdgeInsets{16, 0, 16, 0}));
    EXPECT_EQ(page.adapter->referenceSizeForFooter(*page.collectionView, 5), QSizeF(kWidth, 20));
    EXPECT_EQ(page.adapter->referenceSizeForFooter(*page.collectionView, 3), QSizeF(0, 0));
    EXPECT_EQ(page.collectionView->frameForItem({0, 0})->size(), QSizeF(kWidth - 32, 350));
    EXPECT_TRUE(cellAt<ArtistTopCell>(page, 0)->playButton->isEnabled());
}

TEST_F(ArtistDetailsVCTest, EmptyPartsTakeNoItemAndNoInsetButTheLastKeepsItsFooter) {
    // Holding the songs reply freezes the page before its loads finish.
    stub::Gate songs = provider.hold("GET", kSongsPath);
    coordinator->gotoArtistDetails(artist("3101", "Nila Rahman"), {});
    auto& page = *dynamic_cast<ArtistDetailsVC*>(top());
    page.view()->layoutIfNeeded();
    // Until then only the header has an item, empty sections get zero insets, and play is disabled
    // with nothing to play.
    EXPECT_EQ(itemCounts(page), (QList<int>{1, 0, 0, 0, 0, 0}));
    for (int section = 1; section < 5; ++section) {
        EXPECT_TRUE(inset(page, section) == ui::EdgeInsets{}) << section;
    }
    EXPECT_TRUE(inset(page, 5) == (ui::EdgeInsets{16, 0, 16, 0}));
    EXPECT_FALSE(cellAt<ArtistTopCell>(page, 0)->playButton->isEnabled());
    // Released and settled so no reply is still pending when the test ends.
    songs.release();
    ASSERT_TRUE(waitUntilSettled());
}

TEST_F(ArtistDetailsVCTest, ReadMoreExpandsTheBiographyToItsTextAndLessFoldsItBack) {
    ArtistDetailsVC& page = openNila();
    auto* cell = cellAt<BiographyCell>(page, 1);
    ASSERT_NE(cell, nullptr);
    // Folded, the biography row is 165 high; unfolded, it takes the height its imported text
    // needs.
    EXPECT_EQ(page.collectionView->frameForItem({1, 0})->height(), 165);

    cell->onReadMorePressed();
    page.view()->layoutIfNeeded();
    const double expanded =
        BiographyCell::expandedHeight(BiographyCell::importedText(*page.adapter->biographyData));
    EXPECT_EQ(page.collectionView->frameForItem({1, 0})->height(), expanded);
    // Fetched again since the layout pass may hand back a different cell.
    cell = cellAt<BiographyCell>(page, 1);
    EXPECT_EQ(cell->readMoreButton->title(), localized(ArtistSectionKey::less));

    cell->onReadMorePressed();
    page.view()->layoutIfNeeded();
    EXPECT_EQ(page.collectionView->frameForItem({1, 0})->height(), 165);
    EXPECT_EQ(cellAt<BiographyCell>(page, 1)->readMoreButton->title(), localized(ArtistSectionKey::readMore));
}

TEST_F(ArtistDetailsVCTest, ASelectedSongPlaysThePageFromItAndTheHeaderFollows) {
    ArtistDetailsVC& page = openNila();
    // Choosing the third song plays all six from index 2, rooted at the artist with type A.
    page.adapter->didSelectItem(*page.collectionView, {3, 2});
    ASSERT_EQ(player().plays.size(), 1);
    EXPECT_EQ(player().plays[0].index, 2);
    EXPECT_EQ(player().plays[0].songs.size(), 6);
    EXPECT_EQ(player().root, (RootModel{"3101", "A"}));
    // The biography row cannot be selected.
    EXPECT_FALSE(page.adapter->shouldSelectItem(*page.collectionView, {1, 0}));

    // Once the player reports this list playing, the header's play button is selected and pressing
    // it toggles playback instead of starting a new play.
    player().setPlayback(player().plays[0].songs, 2, AudioPlayerState::playing);
    page.view()->layoutIfNeeded();
    auto* header = cellAt<ArtistTopCell>(page, 0);
    EXPECT_TRUE(header->playButton->isSelected());
    header->onPlayPressed();
    EXPECT_EQ(player().toggles, 1);
    EXPECT_EQ(player().plays.size(), 1);
}

TEST_F(ArtistDetailsVCTest, ShareHandsTheHostTheArtistsCode) {
    auto host = std::make_shared<RecordingLogNotifier>();
    coordinator->delegate = host;
    ArtistDetailsVC& page = openNila();
    cellAt<ArtistTopCell>(page, 0)->onSharePressed();
    // The host receives one share call carrying the artist's code.
    EXPECT_EQ(host->calls, QStringList{"shareContentWithRC(MzEwMV9B)"});
}

TEST_F(ArtistDetailsVCTest, AnotherArtistReplacesThisOneInPlaceAndJoinsTheOthers) {
    ArtistDetailsVC& page = openNila();
    const auto depth = navigation->viewControllers().size();
    // The row is scrolled into view so its cell exists before selecting in it.
    page.collectionView->scrollToItem({5, 0}, ui::ScrollPosition::Bottom, false);
    page.collectionView->layoutIfNeeded();
    auto* row = cellAt<YouMayLikeCell>(page, 5);
    ASSERT_NE(row, nullptr);
    row->didSelectItem(*row->collectionView, {0, 0});
    ASSERT_TRUE(waitUntilSettled());

    // The same page stays on top at the same stack depth, now showing the other artist with three
    // songs, and the previous artist becomes the only suggestion.
    EXPECT_EQ(top(), &page);
    EXPECT_EQ(navigation->viewControllers().size(), depth);
    EXPECT_EQ(page.artistDetails.contentID, QStringLiteral("3102"));
    ASSERT_EQ(page.adapter->youMightLikeData.size(), 1);
    EXPECT_EQ(page.adapter->youMightLikeData[0].contentID, QStringLiteral("3101"));
    page.view()->layoutIfNeeded();
    EXPECT_EQ(cellAt<ArtistTopCell>(page, 0)->titleLabel->text(), QStringLiteral("The Paper Lanterns"));
    EXPECT_EQ(page.collectionView->numberOfItems(3), 3);
}

// Replies the page asked for before switching never reach the new artist.
TEST_F(ArtistDetailsVCTest, RepliesForTheArtistShownBeforeASwitchAreDropped) {
    stub::Gate songs = provider.hold("GET", kSongsPath);
    coordinator->gotoArtistDetails(artist("3101", "Nila Rahman"), {artist("3102", "The Paper Lanterns")});
    auto& page = *dynamic_cast<ArtistDetailsVC*>(top());
    // The first songs request must have gone out before switching, so its reply is stale by the
    // time it is released.
    ASSERT_TRUE(waitUntil([&] { return provider.requestsTo(kSongsPath).size() == 1; }));
    stub::Gate next = provider.hold("GET", kSongsPath);
    page.openArtist(artist("3102", "The Paper Lanterns"));
    songs.release();
    ASSERT_TRUE(waitUntil([&] { return provider.requestsTo(kSongsPath).size() == 2; }));
    // Settles everything but the held second reply; the stale first reply must leave section 3
    // empty.
    ASSERT_TRUE(waitUntilSettled(next));
    EXPECT_EQ(page.collectionView->numberOfItems(3), 0);
    next.release();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(page.collectionView->numberOfItems(3), 3);
    EXPECT_EQ(page.adapter->dataSource.front().artistID, QStringLiteral("3102"));
    // The first artist's loads went no further than its songs.
    for (const stub::RecordedRequest& request : provider.requestsTo("/api/v5/Artist/ArtistAlbumsbyidtype")) {
        EXPECT_EQ(request.target.find("3101"), std::string::npos);
    }
    // Requests under /2.0/ must not name the first artist either.
    for (const stub::RecordedRequest& request : provider.requestsTo("/2.0/")) {
        EXPECT_EQ(request.target.find("Nila"), std::string::npos);
    }
}

TEST_F(ArtistDetailsVCTest, APlayingSongIsSelectedOnlyWhileTheArtistPlays) {
    ArtistDetailsVC& page = openNila();
    // Posts the now-playing index for artist 3101 the way the player would.
    auto post = [](const QVariant& index) {
        platform::NotificationCenter::shared().post(
            currentMusicIndexNotification(), {},
            {{QStringLiteral("index"), index}, {QStringLiteral("artistID"), QStringLiteral("3101")}});
    };
    // While a playlist is the player's root nothing is selected, even though the artist ID
    // matches.
    player().root = RootModel{"6201", "P"};
    post(2);
    EXPECT_TRUE(page.collectionView->indexPathsForSelectedItems().isEmpty());
    player().root = RootModel{"3101", "A"};
    // Index 6 is past the six songs and selects nothing; index 2 then selects the third song.
    post(6);
    EXPECT_TRUE(page.collectionView->indexPathsForSelectedItems().isEmpty());
    post(2);
    EXPECT_EQ(page.collectionView->indexPathsForSelectedItems(), (QList<ui::IndexPath>{{3, 2}}));
}

// name labels the case in test output; shown is nullopt where no biography should appear.
struct OverrideCase {
    const char* name;
    std::optional<QString> artistName;
    std::optional<QString> shown;
};

class BiographyOverrideCase : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(BiographyOverrideCase, TheOverrideWinsAndHiddenNamesShowNothing) {
    // The override name, its text, then the names whose biography is hidden.
    const BiographyOverrides overrides{QStringLiteral("Mira Kothari"),
                                       QStringLiteral("Our own words."),
                                       {QStringLiteral("Dusk Avenue"), QStringLiteral("Arif Shams")}};
    EXPECT_EQ(overrides.biographyToShow(GetParam().artistName, QStringLiteral("Fetched.")), GetParam().shown);
}

// Matching is exact and case-sensitive, a hidden name or no name shows nothing, and anyone else
// gets the fetched text.
INSTANTIATE_TEST_SUITE_P(Names, BiographyOverrideCase,
                         ::testing::Values(OverrideCase{"Override", QStringLiteral("Mira Kothari"),
                                                        QStringLiteral("Our own words.")},
                                           OverrideCase{"OverrideIsExact", QStringLiteral("mira kothari"),
                                                        QStringLiteral("Fetched.")},
                                           OverrideCase{"Hidden", QStringLiteral("Arif Shams"), std::nullopt},
                                           OverrideCase{"NoName", std::nullopt, std::nullopt},
                                           OverrideCase{"Anyone", QStringLiteral("Nila Rahman"),
                                                        QStringLiteral("Fetched.")}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Without host settings nothing is overridden, so even an empty name gets the fetched text; a
// hidden-names list written to host settings is then read by the next current().
TEST(BiographyOverridesTest, AreEmptyUnlessTheHostSetsThem) {
    const BiographyOverrides none = BiographyOverrides::current();
    EXPECT_EQ(none.biographyToShow(QString(), QStringLiteral("Fetched.")), QStringLiteral("Fetched."));
    platform::openHostSettings()->setValue(QStringLiteral("varnoli/hiddenBiographyNames"),
                                           QStringList{QStringLiteral("Dusk Avenue")});
    EXPECT_EQ(
        BiographyOverrides::current().biographyToShow(QStringLiteral("Dusk Avenue"), QStringLiteral("x")),
        std::nullopt);
}

}  // namespace
}  // namespace varnoli::test
