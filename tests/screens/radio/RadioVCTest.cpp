/*
 * Exercises the radio screen through the coordinator against the stub server, checking the station
 * list it fetches each time it appears, the toasts on failed or empty replies, and what a station
 * tap hands to the player. The fixture opens the screen with the coordinator's radio route and
 * waits for the first fetch to settle. It reads rows back from the laid-out collection view. It
 * drives taps through the collection view's delegate rather than through window input. Each test
 * scripts replies on `provider` before the call that triggers the matching request.
 */
#include "../ScreenTest.h"

#include "common/TextKeys.h"
#include "screens/radio/RadioVC.h"
#include "screens/radio/cells/RadioCell.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

#include "WaitUntil.h"
#include "WaitUntilSettled.h"

namespace varnoli::test {
namespace {

// Station-list endpoint; the tests count requests to it to tell how often the screen refetches.
constexpr auto kStationsPath = "/api/v5/myzr/getradiosdataall";
// Playlist endpoint a station tap requests; its query carries the station's id.
constexpr auto kPlaylistPath = "/api/v5/Playlist/GetPlaylistContentById";

class RadioVCTest : public ScreenTest {
protected:
    // Opens the radio screen and waits for its first list.
    RadioVC& open() {
        coordinator->gotoRadio();
        // The cast yields null if the coordinator pushed some other screen, which the check below
        // reports.
        auto* radio = dynamic_cast<RadioVC*>(top());
        EXPECT_NE(radio, nullptr);
        EXPECT_TRUE(waitUntilSettled());
        return *radio;
    }

    // Reads one title per item in section 0, in item order, so the list compares directly with the
    // stations in the reply.
    static QStringList titlesShown(RadioVC& radio) {
        // Lays out first so the visible items have cells; without it `cellForItem` may return
        // none.
        radio.view()->layoutIfNeeded();
        QStringList titles;
        for (int item = 0; item < radio.collectionView->numberOfItems(0); ++item) {
            auto* cell = qobject_cast<RadioCell*>(radio.collectionView->cellForItem({0, item}));
            // An item without a cell still adds an entry, so the list length always equals the
            // item count.
            titles << (cell != nullptr ? cell->titleLabel->text() : QStringLiteral("<not in view>"));
        }
        return titles;
    }

    static void select(RadioVC& radio, int item) {
        // Calls the delegate directly, the same path a real tap ends in, without needing the row
        // on screen.
        radio.collectionView->delegate()->didSelectItem(*radio.collectionView, {0, item});
    }
};

TEST_F(RadioVCTest, ListsTheStationsInReplyOrderEveryTimeItComesOn) {
    RadioVC& radio = open();
    EXPECT_EQ(titlesShown(radio), (QStringList{"Rainy Day Acoustic Radio", "Late Night Drive Radio",
                                               "Sunday Morning Chai Radio"}));
    // One request so far: opening the screen fetches the list once.
    EXPECT_EQ(provider.requestsTo(kStationsPath).size(), 1u);

    // Pushing search and popping it back makes the radio screen appear again, which fetches a
    // second time.
    coordinator->gotoSearch();
    coordinator->pop(false);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(provider.requestsTo(kStationsPath).size(), 2u);
}

TEST_F(RadioVCTest, AFailedListShowsOneToastAndKeepsTheRows) {
    RadioVC& radio = open();
    // Only the next station fetch fails; the three rows from opening are already on screen.
    provider.script("GET", kStationsPath, stub::Reply::json(500, R"({"message":"down"})"));
    // Calling `viewWillAppear` directly triggers the refetch without any navigation.
    radio.viewWillAppear(false);
    ASSERT_TRUE(waitUntilSettled());

    EXPECT_EQ(toasts().texts.size(), 1);
    // The failed reply leaves the earlier three rows in place rather than clearing them.
    EXPECT_EQ(titlesShown(radio).size(), 3);
}

TEST_F(RadioVCTest, AnEmptyListEmptiesTheRows) {
    RadioVC& radio = open();
    // A successful reply with an empty `data` array clears the rows and raises no toast, unlike a
    // failed reply.
    provider.script("GET", kStationsPath,
                    stub::Reply::json(200, R"({"status":"200","message":"Success","data":[]})"));
    radio.viewWillAppear(false);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(radio.collectionView->numberOfItems(0), 0);
    EXPECT_TRUE(toasts().texts.isEmpty());
}

TEST_F(RadioVCTest, EachTapPlaysTheStationFromItsFirstTrackInRadioMode) {
    RadioVC& radio = open();
    // Tapping the same station twice must fetch and play twice; the wait on the play count ties
    // each tap to its own play.
    select(radio, 1);
    ASSERT_TRUE(waitUntil([&] { return player().plays.size() == 1; }));
    select(radio, 1);
    ASSERT_TRUE(waitUntil([&] { return player().plays.size() == 2; }));

    const auto requests = provider.requestsTo(kPlaylistPath);
    ASSERT_EQ(requests.size(), 2u);
    // The first request names the station of item 1 in its `id` query parameter.
    EXPECT_EQ(requests[0].target, std::string(kPlaylistPath) + "?id=6102");
    for (const RecordingPlayer::Play& play : player().plays) {
        // Every play starts at the first track, index 0.
        EXPECT_EQ(play.index, 0);
        QStringList ids;
        for (const SongDataModel& song : play.songs) {
            ids << song.contentID;
        }
        EXPECT_EQ(ids, (QStringList{"74001", "72002", "74003", "77002", "73001"}));
        EXPECT_FALSE(play.songs.front().artistname.value_or(QString()).isEmpty());
    }
    // The player's root names the station and its type from the playlist reply, and `isRadio`
    // marks radio mode.
    EXPECT_EQ(player().root, (RootModel{"6102", "P"}));
    EXPECT_TRUE(player().isRadio);
}

TEST_F(RadioVCTest, AStationWithoutTracksOpensNothingAndSaysSo) {
    RadioVC& radio = open();
    // A playlist reply with no tracks for the tapped station.
    provider.script("GET", kPlaylistPath,
                    stub::Reply::json(200, R"({"status":"200","message":"Success","type":"P","data":[],)"
                                           R"("image":"","isPaid":false})"));
    select(radio, 0);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_TRUE(player().plays.isEmpty());
    // Only the localized empty-station text is shown, once.
    EXPECT_EQ(toasts().texts, QStringList{localized(RadioKey::emptyStation)});
}

TEST_F(RadioVCTest, AFailedPlaylistShowsItsErrorAndOpensNothing) {
    RadioVC& radio = open();
    provider.script("GET", kPlaylistPath, stub::Reply::json(500, R"({"message":"down"})"));
    select(radio, 0);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_TRUE(player().plays.isEmpty());
    // A failed playlist fetch shows exactly one toast and starts no play.
    EXPECT_EQ(toasts().texts.size(), 1);
}

TEST_F(RadioVCTest, BackPopsAndSearchOpensTheSearchScreen) {
    RadioVC& radio = open();
    radio.onSearchPressed();
    // Search is pushed on top of the host screen and the radio screen, making three on the stack.
    EXPECT_EQ(navigation->viewControllers().size(), 3);
    EXPECT_NE(top(), &radio);
    coordinator->pop(false);
    ASSERT_EQ(top(), &radio);
    // Back pops the radio screen itself, leaving the host screen on top.
    radio.onBackPressed();
    EXPECT_EQ(top(), hostScreen);
}

}  // namespace
}  // namespace varnoli::test
