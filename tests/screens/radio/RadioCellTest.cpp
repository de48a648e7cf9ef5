/*
 * Checks how a radio row marks its play button. The row is selected and shows the pause picture
 * only when the player's root matches this station's id and type and the player is playing. The
 * mark must be right both when the player state is set before configure and when it changes
 * afterwards. Further tests check that configuring a reused row clears the previous station's
 * picture, mark and root, and that changing the player after a row is deleted completes.
 */
#include "../ScreenTest.h"

#include "common/AppImage.h"
#include "screens/radio/cells/RadioCell.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

#include "WaitUntil.h"

namespace varnoli::test {
namespace {

// A station is a song of content type "P" whose title is "Station " followed by its id.
SongDataModel station(const QString& id, const QString& image = {}) {
    SongDataModel song;
    song.contentID = id;
    song.contentType = QStringLiteral("P");
    song.title = QStringLiteral("Station ") + id;
    song.image = image;
    return song;
}

// A player root and state, and whether the row for station 6101 should show as selected.
struct PlayStateCase {
    std::string name;
    std::optional<RootModel> playerRoot;
    std::optional<AudioPlayerState> state;
    bool selected;
};

// The row is station 6101 of type "P".
const PlayStateCase kPlayStates[] = {
    {"NothingPlayedYet", std::nullopt, std::nullopt, false},
    {"ThisStationPlaying", RootModel{"6101", "P"}, AudioPlayerState::playing, true},
    {"ThisStationPaused", RootModel{"6101", "P"}, AudioPlayerState::paused, false},
    {"ThisStationBuffering", RootModel{"6101", "P"}, AudioPlayerState::buffering, false},
    {"SameIdAnotherType", RootModel{"6101", "R"}, AudioPlayerState::playing, false},
    {"AnotherStationPlaying", RootModel{"6102", "P"}, AudioPlayerState::playing, false},
};

class RadioCellPlayState : public ScreenTest, public ::testing::WithParamInterface<PlayStateCase> {
protected:
    // The queued song is a different one, 71001, so the mark can only follow the player's root,
    // not the queued item.
    void setPlayer(const PlayStateCase& c) {
        player().root = c.playerRoot;
        player().setPlayback({station("71001")}, 0, c.state);
    }

    static void expectMark(const RadioCell& cell, bool selected) {
        EXPECT_EQ(cell.playPauseButton->isSelected(), selected);
        // A selected button shows the pause picture; otherwise it shows the play picture.
        const AppImage shown = selected ? AppImage::pauseRadio : AppImage::playRadio;
        EXPECT_EQ(cell.playPauseButton->currentImage(), shown.image());
    }

    std::unique_ptr<RadioCell> cell{ui::make<RadioCell>()};
};

TEST_P(RadioCellPlayState, AtConfigure) {
    // The player state is set first, and the row is configured afterwards.
    setPlayer(GetParam());
    cell->configure(station("6101"));
    expectMark(*cell, GetParam().selected);
}

TEST_P(RadioCellPlayState, OnTheMusicStateBroadcast) {
    cell->configure(station("6101"));
    // The row is configured first and the player changed afterwards, so the mark must follow the
    // state broadcast.
    setPlayer(GetParam());
    expectMark(*cell, GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Table, RadioCellPlayState, ::testing::ValuesIn(kPlayStates),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(ScreenTest, AReusedRadioRowKeepsNothingOfTheStationBefore) {
    std::unique_ptr<RadioCell> cell{ui::make<RadioCell>()};
    player().root = RootModel{"6101", "P"};
    player().setPlayback({station("71001")}, 0, AudioPlayerState::playing);
    // The picture is served by the stub provider, so the first station's image actually loads.
    const QString picture =
        toQString(provider.baseUrl()) + QStringLiteral("/media/images/<$size$>/radio/6101.png");
    cell->configure(station("6101", picture));
    ASSERT_TRUE(waitUntil([&] { return !cell->iconIV->image().isNull(); }));
    ASSERT_TRUE(cell->playPauseButton->isSelected());

    // Reconfiguring with an unusable address must clear the old picture, and because the root
    // becomes 6102 the mark is cleared too.
    cell->configure(station("6102", QStringLiteral("not a picture address")));
    EXPECT_TRUE(cell->iconIV->image().isNull());
    EXPECT_FALSE(cell->playPauseButton->isSelected());
    EXPECT_EQ(cell->root, (RootModel{"6102", "P"}));
}

TEST_F(ScreenTest, ARadioRowStopsFollowingThePlayerOnceDeleted) {
    auto* cell = ui::make<RadioCell>();
    cell->configure(station("6101"));
    // The player is changed only after the row is deleted; the test passes if this completes.
    delete cell;
    player().root = RootModel{"6101", "P"};
    player().setPlayback({station("71001")}, 0, AudioPlayerState::playing);
    SUCCEED();
}

}  // namespace
}  // namespace varnoli::test
