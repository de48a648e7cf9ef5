/*
 * Tests how the coordinator hands the shared recording player a song list and places it in a popup
 * bar. The bar sits above the tab bar when the coordinator has one, and on the navigation stack's
 * own bar when it does not. The tests check the bar's styling and gestures for radio and non-radio
 * lists, the inputs that are refused, and how dismissing and stopping tear the bar down. They also
 * check how a radio station id is fetched, decoded into songs and played, or reported as an error.
 * Assertions read the two popup presentations' state and content and the player's recorded plays
 * and stops.
 */
#include "CoordinatorTest.h"
#include "SampleItems.h"

#include "ui/PopupBar.h"
#include "ui/PopupItem.h"
#include "ui/PopupPresentation.h"

#include "WaitUntil.h"

namespace varnoli::test {
namespace {

// Two songs, so the valid indexes are 0 and 1; the refusal test uses -1 and 2 just outside them.
const QList<SongDataModel> kSongs{song("71001", "Rain on Tin Roofs"), song("73002", "Harbour Lights")};

// Lists are compared by title, which is enough to show the songs arrived unchanged and in order.
QStringList titles(const QList<SongDataModel>& songs) {
    QStringList list;
    for (const SongDataModel& item : songs) {
        list << item.title;
    }
    return list;
}

class PlayerPresentationTest : public CoordinatorTest {
protected:
    // The popup on the tab bar controller and the one on the navigation controller; the tests
    // check which of the two holds the player.
    ui::PopupPresentation& tabBar() { return tabs->popup(); }
    ui::PopupPresentation& stackBar() { return navigation->popup(); }
};

// A non-radio list is played once from the given index, the album root and the opening coordinator
// are recorded on the player, and the player shows closed, not open, in the tab bar's popup while
// the stack's bar stays hidden. The colour and layer values below are the styling the bar is
// expected to carry.
TEST_F(PlayerPresentationTest, TheOnePlayerShowsClosedInAStyledBarAboveTheTabBar) {
    const RootModel album{QStringLiteral("5101"), QStringLiteral("R")};
    coordinator->openMusicPlayer(kSongs, 1, album, false);

    ASSERT_EQ(player().plays.size(), 1);
    EXPECT_EQ(titles(player().plays[0].songs), titles(kSongs));
    EXPECT_EQ(player().plays[0].index, 1);
    EXPECT_EQ(player().root, album);
    EXPECT_EQ(player().coordinator.lock(), coordinator);
    EXPECT_FALSE(player().isRadio);

    EXPECT_EQ(tabBar().content(), &player());
    EXPECT_EQ(tabBar().state(), ui::PopupPresentation::State::Closed);
    EXPECT_EQ(stackBar().state(), ui::PopupPresentation::State::Hidden);
    ui::PopupBar& bar = *tabBar().bar();
    EXPECT_EQ(bar.interactionStyle(), ui::PopupBar::InteractionStyle::Drag);
    EXPECT_TRUE(bar.isOpenGestureEnabled());
    EXPECT_EQ(bar.progressTintColor(), QColor::fromRgbF(1.0f, 0.341f, 0.341f));
    EXPECT_EQ(bar.backgroundColor(), QColor::fromRgbF(0.961f, 0.969f, 0.988f));
    EXPECT_FALSE(bar.clipsToBounds());
    EXPECT_EQ(bar.layer().cornerRadius(), 8);
    EXPECT_EQ(bar.layer().maskedCorners(), ui::Layer::TopLeft | ui::Layer::TopRight);
    EXPECT_EQ(bar.layer().shadowOffset(), QPointF(0, -1));
    EXPECT_EQ(bar.layer().shadowOpacity(), 0.5);
    EXPECT_EQ(bar.layer().shadowRadius(), 2);
    EXPECT_EQ(bar.layer().shadowColor(), QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3));
}

// A radio list turns off the drag interaction and the open gesture. A later non-radio list from
// another coordinator reuses the same bar object, restores Drag, clears the root and hands the
// player to the newer coordinator.
TEST_F(PlayerPresentationTest, ARadioBarCannotBeOpenedAndALaterListReplacesIt) {
    coordinator->openMusicPlayer(kSongs, 0, RootModel{"6101", "P"}, true);
    ui::PopupBar& bar = *tabBar().bar();
    EXPECT_EQ(bar.interactionStyle(), ui::PopupBar::InteractionStyle::None);
    EXPECT_FALSE(bar.isOpenGestureEnabled());
    EXPECT_TRUE(player().isRadio);

    auto later = std::make_shared<MainCoordinator>(navigation, tabs.get());
    later->openMusicPlayer({kSongs[1]}, 0, std::nullopt, false);
    EXPECT_EQ(player().plays.size(), 2);
    EXPECT_EQ(tabBar().content(), &player());
    EXPECT_EQ(tabBar().bar(), &bar);
    EXPECT_EQ(bar.interactionStyle(), ui::PopupBar::InteractionStyle::Drag);
    EXPECT_EQ(player().root, std::nullopt);
    EXPECT_EQ(player().coordinator.lock(), later);
    EXPECT_FALSE(player().isRadio);
}

// An empty list, a negative index and an index equal to the count are all refused before the
// player is asked to play, so the bar stays hidden.
TEST_F(PlayerPresentationTest, AnEmptyListOrAnIndexOutsideTheListOpensNothing) {
    for (const auto& [songs, index] : {std::pair{QList<SongDataModel>{}, qint64(0)},
                                       std::pair{kSongs, qint64(-1)}, std::pair{kSongs, qint64(2)}}) {
        coordinator->openMusicPlayer(songs, index, std::nullopt, false);
    }
    EXPECT_TRUE(player().plays.isEmpty());
    EXPECT_EQ(tabBar().state(), ui::PopupPresentation::State::Hidden);
}

// With a null tab bar the stack's popup carries the player. Stopping an opened popup stops the
// player and only closes it back to the bar, keeping the content, unlike the tab-bar case where
// the bar goes away.
TEST_F(PlayerPresentationTest, WithoutATabBarTheStackCarriesTheBarAndStoppingOnlyClosesTheOpenPlayer) {
    auto stackOnly = std::make_shared<MainCoordinator>(navigation, nullptr);
    stackOnly->openMusicPlayer(kSongs, 0, std::nullopt, false);
    EXPECT_EQ(stackBar().content(), &player());
    EXPECT_EQ(tabBar().state(), ui::PopupPresentation::State::Hidden);

    stackBar().open(false);
    stackOnly->stopMusic();
    EXPECT_EQ(player().stops, 1);
    EXPECT_EQ(stackBar().state(), ui::PopupPresentation::State::Closed);
    EXPECT_EQ(stackBar().content(), &player());
}

// A coordinator without a tab bar first puts the player on the stack's bar. The next open from one
// with a tab bar hides the stack's bar and makes the tab bar controller the player's container.
TEST_F(PlayerPresentationTest, TheTabBarTakesThePlayerFromTheStacksBar) {
    std::make_shared<MainCoordinator>(navigation, nullptr)->openMusicPlayer(kSongs, 0, std::nullopt, false);
    coordinator->openMusicPlayer(kSongs, 1, std::nullopt, false);
    EXPECT_EQ(stackBar().state(), ui::PopupPresentation::State::Hidden);
    EXPECT_EQ(tabBar().content(), &player());
    EXPECT_EQ(player().popupPresentationContainer(), tabs.get());
}

TEST_F(PlayerPresentationTest, DismissingAndStoppingWithATabBarStopThePlayerAndTakeTheBarAway) {
    // The same open-then-leave sequence runs once for dismissMusicPlayer and once for stopMusic;
    // each should stop the player exactly once and empty the tab bar's popup.
    for (const auto& leave : {std::function([](MainCoordinator& c) { c.dismissMusicPlayer(); }),
                              std::function([](MainCoordinator& c) { c.stopMusic(); })}) {
        const int stopsBefore = player().stops;
        coordinator->openMusicPlayer(kSongs, 0, std::nullopt, false);
        leave(*coordinator);
        EXPECT_EQ(player().stops, stopsBefore + 1);
        EXPECT_EQ(tabBar().state(), ui::PopupPresentation::State::Hidden);
        EXPECT_EQ(tabBar().content(), nullptr);
    }
    // With nothing in the bar there is nothing to stop.
    const int stopsBefore = player().stops;
    // Neither call should stop anything now that the bar is empty.
    coordinator->dismissMusicPlayer();
    coordinator->stopMusic();
    EXPECT_EQ(player().stops, stopsBefore);
}

// Station 6101 is fetched through GetPlaylistContentById with the id in the query, and its six
// tracks are played from index 0. isRadio stays false even though this is the station route.
TEST_F(PlayerPresentationTest, ARadioStationByIdPlaysItsSongsAsAPlaylist) {
    std::optional<QString> error;
    coordinator->openRadio(QStringLiteral("6101"), [&](const QString& text) { error = text; });
    ASSERT_TRUE(waitUntil([&] { return !player().plays.isEmpty(); }));

    const QList<SongDataModel>& songs = player().plays[0].songs;
    ASSERT_EQ(songs.size(), 6);
    EXPECT_EQ(songs[0].contentID, QStringLiteral("71001"));
    EXPECT_EQ(songs[0].title, QStringLiteral("Rain on Tin Roofs"));
    // The station's tracks name their artist in `artist`.
    EXPECT_EQ(songs[0].artistname, QStringLiteral("Nila Rahman"));
    // Station tracks carry no track type and no podcast show code.
    EXPECT_EQ(songs[0].trackType, std::nullopt);
    EXPECT_EQ(songs[0].podcastShowCode, std::nullopt);
    EXPECT_EQ(player().plays[0].index, 0);
    EXPECT_EQ(player().root, (RootModel{"6101", "P"}));
    EXPECT_FALSE(player().isRadio);
    EXPECT_EQ(error, std::nullopt);
    EXPECT_NE(onlyRequestTo("/api/v5/Playlist/GetPlaylistContentById").target.find("id=6101"),
              std::string::npos);
}

// Each failing call sends one message to the error callback. An empty data array gives the
// no-songs text, and an empty object fails decoding with a message that starts with a fixed
// prefix.
TEST_F(PlayerPresentationTest, ARadioStationThatFailsOrHasNoSongsOpensNothingAndSaysWhy) {
    provider.script("GET", "/api/v5/Playlist/GetPlaylistContentById",
                    stub::Reply::json(200, R"({"status":"200","message":"Success","type":"P","data":[],)"
                                           R"("image":"x.jpg","isPaid":false})"),
                    1);
    QStringList errors;
    coordinator->openRadio(QStringLiteral("6101"), [&](const QString& text) { errors << text; });
    ASSERT_TRUE(waitUntil([&] { return errors.size() == 1; }));
    EXPECT_EQ(errors[0], QStringLiteral("The radio playlist has no songs"));

    provider.script("GET", "/api/v5/Playlist/GetPlaylistContentById", stub::Reply::json(200, "{}"), 1);
    coordinator->openRadio(QStringLiteral("6101"), [&](const QString& text) { errors << text; });
    ASSERT_TRUE(waitUntil([&] { return errors.size() == 2; }));
    EXPECT_TRUE(errors[1].startsWith(QStringLiteral("The reply could not be decoded")))
        << errors[1].toStdString();

    // Neither failure played anything or showed the bar.
    EXPECT_TRUE(player().plays.isEmpty());
    EXPECT_EQ(tabBar().state(), ui::PopupPresentation::State::Hidden);
}

}  // namespace
}  // namespace varnoli::test
