/*
 * Opens the user's playlist screen through the coordinator, feeds its list requests from the
 * stubbed HTTP provider and checks what the screen shows. Every test starts with open(), which
 * routes to the screen, waits for its list request to settle and then lays the view out, so frames
 * and cells exist before any assertion. A reload always follows the same order: scriptList stages
 * the next reply, viewWillAppear is called again, and the test waits until everything has settled.
 * Tiles are read back from section 0 of the collection view as MyPlaylistCell.
 */
#include "screens/my-playlist/MyPlaylistVC.h"

#include "../ScreenTest.h"

#include "screens/create-playlist/CreatePlaylistVC.h"
#include "screens/my-playlist-details/MyPlaylistDetailsVC.h"
#include "screens/my-playlist/cells/MyPlaylistCell.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/GradientLayer.h"
#include "ui/Label.h"

#include "WaitUntilSettled.h"

namespace varnoli::test {
namespace {

// Every list load requests this endpoint. Tests both script replies for it and count the requests
// sent to it.
constexpr const char* kListPath = "/api/v5/Playlist/Userplaylist";

class MyPlaylistVCTest : public ScreenTest {
protected:
    // The wait has to come before layoutIfNeeded. The grid only has items once the list reply is
    // applied, and frames and cells exist only after layout.
    MyPlaylistVC& open() {
        coordinator->gotoMyPlaylist();
        auto* screen = dynamic_cast<MyPlaylistVC*>(top());
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(waitUntilSettled());
        screen->view()->layoutIfNeeded();
        return *screen;
    }

    // Stages a 200 JSON reply with the given body for GET requests to the list path.
    void scriptList(const char* body) { provider.script("GET", kListPath, stub::Reply::json(200, body), 1); }

    // Returns null when no cell exists at that item or the cell is not a MyPlaylistCell, so
    // callers check for null before using it.
    static MyPlaylistCell* tileAt(MyPlaylistVC& screen, int item) {
        return qobject_cast<MyPlaylistCell*>(screen.collectionView->cellForItem({0, item}));
    }
};

// No reply is scripted here, so the two tiles come from the provider's default answer for the list
// path. The expected subtitles show that the first playlist holds two songs and the second holds
// none. The 163 by 81 item size fixes the two-column layout.
TEST_F(MyPlaylistVCTest, ShowsTheUsersPlaylistsTwoToARow) {
    MyPlaylistVC& screen = open();
    EXPECT_FALSE(screen.collectionView->isHidden());
    EXPECT_TRUE(screen.emptyView->isHidden());
    ASSERT_EQ(screen.collectionView->numberOfItems(0), 2);
    EXPECT_EQ(screen.collectionView->frameForItem({0, 0})->size(), QSizeF(163, 81));
    MyPlaylistCell* tile = tileAt(screen, 0);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->titleLabel->text(), QStringLiteral("Road Trip"));
    EXPECT_EQ(tile->subtitleLabel->text(), QStringLiteral("Total song : 2"));
    EXPECT_EQ(tileAt(screen, 1)->subtitleLabel->text(), QStringLiteral("Total song : 0"));
}

// Each reply decides between the grid and the empty view.
TEST_F(MyPlaylistVCTest, TheEmptyViewReplacesTheGridWhileThereIsNoPlaylist) {
    // The third reply has no data field at all, and it must show the empty view just like an empty
    // array does.
    const struct {
        const char* body;
        bool empty;
    } replies[] = {
        {R"({"Status":"200","data":[]})", true},
        {R"({"Status":"200","data":[{"id":"1","name":"Mix","Data":[]}]})", false},
        {R"({"Status":"200"})", true},
    };
    // The first reply is scripted before opening because the opening load is the one that uses it.
    scriptList(replies[0].body);
    MyPlaylistVC& screen = open();
    for (const auto& reply : replies) {
        // Skips the reload for the first entry, whose reply the opening load has already used.
        if (&reply != &replies[0]) {
            scriptList(reply.body);
            screen.viewWillAppear(false);
            ASSERT_TRUE(waitUntilSettled());
        }
        // Adding the body to the failure message shows which reply broke the expectation.
        EXPECT_EQ(screen.emptyView->isHidden(), !reply.empty) << reply.body;
        EXPECT_EQ(screen.collectionView->isHidden(), reply.empty) << reply.body;
    }
}

// A reply that cannot be parsed must raise exactly one toast and leave the two tiles from the
// earlier load in place.
TEST_F(MyPlaylistVCTest, AFailedLoadToastsAndKeepsTheGrid) {
    MyPlaylistVC& screen = open();
    provider.script("GET", kListPath, stub::Reply::json(200, "not json"), 1);
    screen.viewWillAppear(false);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(toasts().texts.size(), 1);
    EXPECT_EQ(screen.collectionView->numberOfItems(0), 2);
}

TEST_F(MyPlaylistVCTest, ATileOpensItsPlaylistInACopyOfTheTilesGradient) {
    MyPlaylistVC& screen = open();
    MyPlaylistCell* tile = tileAt(screen, 0);
    ASSERT_NE(tile, nullptr);
    // The rotation makes the tile's transform differ from any fresh layer's, so equal transforms
    // below show the values were carried over.
    tile->gradientLayer->setTransform(QTransform().rotate(30));

    screen.adaptar->didSelectItem(*screen.collectionView, {0, 0});

    auto* page = dynamic_cast<MyPlaylistDetailsVC*>(top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->playlistData.name, QStringLiteral("Road Trip"));
    const std::shared_ptr<ui::GradientLayer> copy = page->gradientLayer;
    ASSERT_NE(copy, nullptr);
    // The pointers differ because the page holds its own layer rather than the tile's. The checks
    // that follow compare colors, stops, start and end points, and transform.
    EXPECT_NE(copy, tile->gradientLayer);
    EXPECT_EQ(copy->colors(), tile->gradientLayer->colors());
    EXPECT_EQ(copy->locations(), tile->gradientLayer->locations());
    EXPECT_EQ(copy->startPoint(), tile->gradientLayer->startPoint());
    EXPECT_EQ(copy->endPoint(), tile->gradientLayer->endPoint());
    EXPECT_EQ(copy->transform(), tile->gradientLayer->transform());
}

TEST_F(MyPlaylistVCTest, ClosingTheCreateSheetLoadsThePlaylistsAgain) {
    MyPlaylistVC& screen = open();
    // Tapping add presents the create sheet over the navigation stack instead of pushing a screen.
    screen.addButton->sendActions(ui::Control::Event::TouchUpInside);
    auto* sheet = qobject_cast<CreatePlaylistVC*>(navigation->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(waitUntilSettled());
    // A count of one means only the opening load has run; presenting the sheet started no second
    // load.
    EXPECT_EQ(provider.requestsTo(kListPath).size(), 1u);

    // Cancelling the sheet is enough to trigger a second list request.
    sheet->onCancelPressed();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(provider.requestsTo(kListPath).size(), 2u);
}

}  // namespace
}  // namespace varnoli::test
