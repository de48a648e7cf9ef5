/*
 * Checks the screen that lists album cards under a handed-over title. Each test pushes the
 * screen's values with cards built from the shared sample album, then taps or measures through the
 * screen's adapter and collection view and inspects what the coordinator put on top. A
 * parameterised suite maps content types to the page a tap opens. The remaining tests cover card
 * sizes per window width, texts shown when the picture cannot load, the empty list, and back and
 * search with and without a coordinator.
 */
#include "../../coordinator/SampleItems.h"
#include "../DiscoveryListTest.h"

#include "common/CommonFooter.h"
#include "screens/popular-album-top-trending/PopularAlbumTopTrendingVC.h"
#include "screens/popular-album-top-trending/cells/PopularAlbumTopTrendingCell.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include "WaitUntilSettled.h"

namespace varnoli::test {
namespace {

// Every card shares the same title and artist text; only the id and content type vary, which is
// what the tap cases depend on.
AlbumDataModel card(const QString& id, const QString& contentType) {
    AlbumDataModel item = album(id, QStringLiteral("Salt and Saffron"));
    item.contentType = contentType;
    item.artistname = QStringLiteral("Nila Rahman");
    return item;
}

class PopularAlbumTopTrendingTest : public DiscoveryListTest {
protected:
    // Pushes the screen with the given cards under the title "New Releases" and returns the screen
    // shown on top.
    PopularAlbumTopTrendingVC* open(const QList<AlbumDataModel>& items) {
        push(PopularAlbumTopTrendingVCValues{.titleString = QStringLiteral("New Releases"),
                                             .dataSource = items});
        return shownOnTop<PopularAlbumTopTrendingVC>();
    }
};

// A content type, and whether tapping a card of that type should open the podcast page instead of
// the album page.
struct TapCase {
    const char* contentType;
    bool opensPodcast;
};

class PopularAlbumTapTest : public PopularAlbumTopTrendingTest,
                            public ::testing::WithParamInterface<TapCase> {};

TEST_P(PopularAlbumTapTest, APodcastCardOpensItsShowAndAnyOtherItsAlbum) {
    const QString contentType = QString::fromLatin1(GetParam().contentType);
    PopularAlbumTopTrendingVC* screen = open({card(QStringLiteral("5101"), contentType)});
    ASSERT_NE(screen, nullptr);

    screen->adapter.didSelectItem(*screen->collectionView, {0, 0});

    // The podcast page opens as a whole show named after the card's title.
    if (GetParam().opensPodcast) {
        const auto* show = valuesOf<PodcastAudioVCValues>(top());
        ASSERT_NE(show, nullptr);
        EXPECT_TRUE(show->isShow);
        EXPECT_EQ(show->episode->name, QStringLiteral("Salt and Saffron"));
    } else {
        // Otherwise the album page receives the card's id and its content type unchanged.
        const auto* page = valuesOf<AlbumDetailsVCValues>(top());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->albumData->contentID, QStringLiteral("5101"));
        EXPECT_EQ(page->albumData->contentType, contentType);
    }
}

// Upper- and lowercase "PD" and a longer code starting with it open the podcast page. "P", "R",
// "S" and the empty code open the album page.
INSTANTIATE_TEST_SUITE_P(ByContentType, PopularAlbumTapTest,
                         ::testing::Values(TapCase{"PD", true}, TapCase{"pd", true}, TapCase{"PDX", true},
                                           TapCase{"P", false}, TapCase{"R", false}, TapCase{"S", false},
                                           TapCase{"", false}),
                         [](const auto& testInfo) {
                             // Names include the case index because parameterised test names must
                             // be unique and made of letters, digits and underscores. An empty
                             // code becomes "Empty".
                             const std::string code = testInfo.param.contentType;
                             return "Code" + std::to_string(testInfo.index) + (code.empty() ? "Empty" : code);
                         });

TEST_F(PopularAlbumTopTrendingTest, CardsAreAThirdOfTheWindowLessItsGapsWithTheTextsUnderneath) {
    const struct {
        double width;
        QSizeF card;
    } cases[] = {{320, {85, 125}}, {375, {103, 143}}, {414, {116, 156}}};
    for (const auto& [width, size] : cases) {
        setScreenWidth(width);
        PopularAlbumTopTrendingVC* screen = open({card(QStringLiteral("5101"), QStringLiteral("R"))});
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(itemSize(*screen->collectionView, {0, 0}), size) << width;
        // The footer spans the full window width at a height of 20 for every width.
        EXPECT_EQ(screen->adapter.referenceSizeForFooter(*screen->collectionView, 0), QSizeF(width, 20))
            << width;
    }
}

TEST_F(PopularAlbumTopTrendingTest, ACardShowsItsTextsEvenWhenItsPictureAddressIsNoAddress) {
    AlbumDataModel broken = card(QStringLiteral("5101"), QStringLiteral("R"));
    // A picture address that is not a URL must not stop the title and artist texts from showing.
    broken.image = QStringLiteral("not an address");
    PopularAlbumTopTrendingVC* screen = open({broken});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->titleLabel->text(), QStringLiteral("New Releases"));

    auto* cell = qobject_cast<PopularAlbumTopTrendingCell*>(screen->collectionView->cellForItem({0, 0}));
    ASSERT_NE(cell, nullptr);
    // Waiting lets any image load finish first, so a null image afterwards means no image was set,
    // not that it had yet to arrive.
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(cell->titleLabel->text(), QStringLiteral("Salt and Saffron"));
    EXPECT_EQ(cell->subtitleLabel->text(), QStringLiteral("Nila Rahman"));
    EXPECT_TRUE(cell->imageIV->image().isNull());
}

TEST_F(PopularAlbumTopTrendingTest, AnEmptyListShowsOnlyTheFooter) {
    PopularAlbumTopTrendingVC* screen = open({});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->collectionView->numberOfItems(0), 0);
    // The footer is looked up among the collection view's children; a single visible footer is all
    // that an empty list shows.
    const QList<CommonFooter*> footers = screen->collectionView->findChildren<CommonFooter*>();
    ASSERT_EQ(footers.size(), 1);
    EXPECT_TRUE(footers.first()->isVisible());
}

TEST_F(PopularAlbumTopTrendingTest, BackPopsThroughTheCoordinatorAndWithoutOneDoesNothing) {
    PopularAlbumTopTrendingVC* screen = open({});
    ASSERT_NE(screen, nullptr);
    // Search pushes the search screen through the coordinator, and popping it returns to this
    // screen.
    screen->searchButton->sendActions(ui::Control::Event::TouchUpInside);
    ASSERT_NE(valuesOf<SearchVCValues>(top()), nullptr);
    coordinator->pop(false);

    screen->backButton->sendActions(ui::Control::Event::TouchUpInside);
    // Back pops this screen, leaving only the host.
    EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*>{hostScreen});

    PopularAlbumTopTrendingVC* orphan = open({});
    ASSERT_NE(orphan, nullptr);
    // Without a coordinator, back and search do nothing and the screen stays on top.
    orphan->coordinator.reset();
    orphan->onBackPressed();
    orphan->onSearchPressed();
    EXPECT_EQ(top(), orphan);
}

}  // namespace
}  // namespace varnoli::test
