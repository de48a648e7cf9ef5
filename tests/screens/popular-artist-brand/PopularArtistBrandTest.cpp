/*
 * Exercises the artist grid screen in its two modes. A list handed over by the coordinator is
 * shown as given and nothing is requested. An empty list makes the screen load artists from the
 * popular-artist endpoint, asking again on a later appearance after a failed load but not twice
 * while one load is still pending. The screen is reached through coordinator routes or built by
 * the screen factory, and tiles are checked through the collection view and the adapter the screen
 * names adaptar. A plain test covers the view model's mapping from the server reply to the artist
 * models the tiles show.
 */
#include "../../coordinator/SampleItems.h"
#include "../DiscoveryListTest.h"

#include "common/CircularCellCV.h"
#include "screens/popular-artist-brand/PopularArtistBrandVC.h"
#include "ui/Label.h"

#include "WaitUntil.h"
#include "WaitUntilSettled.h"

namespace varnoli::test {
namespace {

const std::string kPopularArtists = "/api/v5/artist/getpopularartist";

// Ten artists with ids 3101 to 3110 named "Artist 1" to "Artist 10", so grid item n holds id 3101
// + n.
QList<ArtistDataModel> tenArtists() {
    QList<ArtistDataModel> artists;
    for (int number = 1; number <= 10; ++number) {
        artists << artist(QString::number(3100 + number), QStringLiteral("Artist %1").arg(number));
    }
    return artists;
}

class PopularArtistBrandTest : public DiscoveryListTest {
protected:
    PopularArtistBrandVC* screen() { return shownOnTop<PopularArtistBrandVC>(); }
    int tiles() { return screen()->collectionView->numberOfItems(0); }
};

TEST_F(PopularArtistBrandTest, AHandedOverListShowsAtOnceUnderTheDefaultTitleAndIsNeverLoaded) {
    // An empty title is passed together with a non-empty list.
    coordinator->gotoPopularArtistBrand(QString(), tenArtists());
    ASSERT_NE(screen(), nullptr);
    ASSERT_TRUE(waitUntilSettled());

    EXPECT_EQ(screen()->titleLabel->text(), QStringLiteral("Popular Artists"));
    EXPECT_EQ(tiles(), 10);
    auto* second = qobject_cast<CircularCellCV*>(screen()->collectionView->cellForItem({0, 1}));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->titleLabel->text(), QStringLiteral("Artist 2"));
    // Because the list was handed over, the endpoint is never called.
    EXPECT_TRUE(provider.requestsTo(kPopularArtists).empty());
}

TEST_F(PopularArtistBrandTest, AnEmptyListIsLoadedUnderTheGivenTitle) {
    coordinator->gotoPopularArtistBrand(QStringLiteral("Trending Voices"), {});
    ASSERT_NE(screen(), nullptr);
    // The empty list triggers a load, and the first artist comes from the stub provider's reply
    // for the endpoint.
    ASSERT_TRUE(waitUntil([&] { return tiles() > 0; }));

    EXPECT_EQ(screen()->titleLabel->text(), QStringLiteral("Trending Voices"));
    EXPECT_EQ(screen()->dataSource.first().artistName, QStringLiteral("Nila Rahman"));
    EXPECT_EQ(provider.requestsTo(kPopularArtists).size(), 1u);
}

TEST_F(PopularArtistBrandTest, AFailedLoadShowsAToastAndTheNextAppearanceAsksAgain) {
    // The trailing 1 limits the scripted 500 to a single reply, so the reload below succeeds.
    provider.script("GET", kPopularArtists, stub::Reply::json(500, "{}"), 1);
    coordinator->gotoPopularArtist();
    ASSERT_NE(screen(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !toasts().shown.isEmpty(); }));

    // The failure toast appears on the screen's own view, at the bottom, for the default duration,
    // and has some text.
    const RecordingToasts::Shown& failure = toasts().shown.first();
    EXPECT_EQ(failure.view, screen()->view());
    EXPECT_FALSE(failure.toast.text.isEmpty());
    EXPECT_EQ(failure.toast.position, ui::Toast::Position::Bottom);
    EXPECT_EQ(failure.toast.duration, ui::Toast::kDefaultDuration);
    EXPECT_EQ(tiles(), 0);

    // Leaving for search and popping back makes the screen appear again, and that appearance must
    // ask a second time.
    screen()->onSearchPressed();
    ASSERT_NE(valuesOf<SearchVCValues>(top()), nullptr);
    coordinator->pop(false);
    ASSERT_NE(screen(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return tiles() > 0; }));
    EXPECT_EQ(provider.requestsTo(kPopularArtists).size(), 2u);
}

TEST_F(PopularArtistBrandTest, AppearingAgainWhileTheListLoadsAsksOnce) {
    // The gate holds back the reply, so the screen is still loading when it appears again.
    stub::Gate gate = provider.hold("GET", kPopularArtists);
    coordinator->gotoPopularArtist();
    ui::ViewController* artists = top();
    coordinator->gotoSearch();
    coordinator->pop(false);
    ASSERT_EQ(top(), artists);
    // Settling while the gate is held waits for all work except the held reply.
    ASSERT_TRUE(waitUntilSettled(gate));

    gate.release();
    ASSERT_TRUE(waitUntil([&] { return tiles() > 0; }));
    // The re-appearance during the load must not have sent a second request.
    EXPECT_EQ(provider.requestsTo(kPopularArtists).size(), 1u);
}

TEST(PopularArtistBrandVM, AnArtistIsKnownByItsIdWhateverElseItLacks) {
    ArtistModel named;
    named.id = QStringLiteral("3101");
    named.artistName = QStringLiteral("Nila Rahman");
    named.image = QStringLiteral("https://cdn.example/3101.jpg");
    ArtistModel bare;
    bare.id = QStringLiteral("3199");
    PopularArtistResponse reply;
    reply.data = {named, bare};

    // An artist with only an id still maps: the id fills both contentID and artistID, the type is
    // "A", and a missing name or image stays an empty optional.
    const QList<ArtistDataModel> artists = PopularArtistBrandVM::artists(reply);

    ASSERT_EQ(artists.size(), 2);
    EXPECT_EQ(artists[0].artistName, QStringLiteral("Nila Rahman"));
    EXPECT_EQ(artists[0].image, QStringLiteral("https://cdn.example/3101.jpg"));
    EXPECT_EQ(artists[1].contentID, QStringLiteral("3199"));
    EXPECT_EQ(artists[1].artistID, QStringLiteral("3199"));
    EXPECT_EQ(artists[1].contentType, QStringLiteral("A"));
    EXPECT_EQ(artists[1].artistName, std::nullopt);
    EXPECT_EQ(artists[1].image, std::nullopt);
}

TEST_F(PopularArtistBrandTest, TilesAreAQuarterOfTheWindowLessItsGapsWithTheNameUnderneath) {
    const struct {
        double width;
        QSizeF tile;
    } cases[] = {{320, {60, 108}}, {375, {73, 121}}, {414, {83, 131}}};
    for (const auto& [width, tile] : cases) {
        setScreenWidth(width);
        coordinator->gotoPopularArtistBrand(QStringLiteral("Artists"), tenArtists());
        ASSERT_NE(screen(), nullptr);
        // The last tile, item 9, is measured like the others.
        EXPECT_EQ(itemSize(*screen()->collectionView, {0, 9}), tile) << width;
        EXPECT_EQ(screen()->adaptar.referenceSizeForFooter(*screen()->collectionView, 0), QSizeF(width, 20))
            << width;
        // The grid is inset by 16 on every side at every width.
        EXPECT_EQ(screen()->collectionView->contentInset(), ui::EdgeInsets::all(16)) << width;
    }
}

TEST_F(PopularArtistBrandTest, ATileOpensItsArtistWithTheWholeListAsTheOthers) {
    const QList<ArtistDataModel> artists = tenArtists();
    coordinator->gotoPopularArtistBrand(QStringLiteral("Artists"), artists);
    ASSERT_NE(screen(), nullptr);

    // Tapping item 2 opens artist 3103 and passes all ten artists, including the tapped one, as
    // the other artists.
    screen()->adaptar.didSelectItem(*screen()->collectionView, {0, 2});

    const auto* page = valuesOf<ArtistDetailsVCValues>(top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->artistDetails->contentID, QStringLiteral("3103"));
    ASSERT_EQ(page->otherArtist.size(), 10);
    EXPECT_EQ(page->otherArtist[2].artistName, QStringLiteral("Artist 3"));
}

TEST_F(PopularArtistBrandTest, BackPopsInsideAStackAndOtherwiseDismisses) {
    coordinator->gotoPopularArtistBrand(QStringLiteral("Artists"), tenArtists());
    ASSERT_NE(screen(), nullptr);
    // Inside the stack, back pops this screen and leaves the host.
    screen()->onBackPressed();
    EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*>{hostScreen});

    // Built by the factory and presented modally rather than pushed, so back has to dismiss it
    // instead of popping.
    std::unique_ptr<ui::ViewController> made = ScreenFactory::shared().make(
        PopularArtistBrandVCValues{.titleString = QStringLiteral("Artists"), .dataSource = tenArtists()},
        coordinator);
    auto* presented = dynamic_cast<PopularArtistBrandVC*>(made.get());
    // After release the unique_ptr no longer owns the screen, so the raw pointer handed to present
    // is not deleted by this scope.
    navigation->present(made.release(), false);
    ASSERT_EQ(navigation->presentedViewController(), presented);
    presented->onBackPressed();
    // Dismissal leaves nothing presented and the stack unchanged.
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*>{hostScreen});
}

}  // namespace
}  // namespace varnoli::test
