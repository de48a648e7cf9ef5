/*
 * Tests the album header cell and the artist header derived from it. A parameterised suite crosses
 * both headers with six player situations. Through ScreenTest it sets the player's root and
 * playback state, then checks whether the play button shows selected. It checks both a header
 * built after the state is set and a header that already exists when the state changes. Further
 * tests cover the static subtitle space, the favourite button fed by the database and the owner's
 * callback, and the episode and user-playlist forms.
 */
#include "common/detail-page/AlbumTopCell.h"
#include "screens/artist-details/cells/ArtistTopCell.h"

#include "../../screens/ScreenTest.h"

#include "common/AppImage.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/AlbumDataModel.h"
#include "models/ArtistDataModel.h"
#include "models/catalogue/UserPlaylistResponse.h"
#include "models/feature/PodcastAudioResponse.h"
#include "platform/HostSettings.h"
#include "ui/Button.h"
#include "ui/GradientLayer.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <functional>
#include <memory>
#include <tuple>

namespace varnoli::test {
namespace {

// The default artist name gives a subtitle, and an empty name exercises the case without one.
AlbumDataModel album(const QString& artistname = QStringLiteral("Nila Rahman")) {
    AlbumDataModel item;
    item.contentID = QStringLiteral("5101");
    item.contentType = QStringLiteral("R");
    item.title = QStringLiteral("Monsoon Letters");
    item.artistname = artistname;
    return item;
}

// What the player plays, as the header's own content or not.
enum class Played { nothing, thisContent, sameIdAnotherType, anotherContent };

// One player situation and the play-button selection expected for it. A nullopt state means no
// playback state is given.
struct PlayStateCase {
    std::string name;
    Played played;
    std::optional<AudioPlayerState> state;
    bool selected;
};

// Only this content playing selects the button. Paused or buffering, the same id under type S, and
// another id all leave it unselected.
const PlayStateCase kPlayStates[] = {
    {"NothingPlayedYet", Played::nothing, std::nullopt, false},
    {"ThisContentPlaying", Played::thisContent, AudioPlayerState::playing, true},
    {"ThisContentPaused", Played::thisContent, AudioPlayerState::paused, false},
    {"ThisContentBuffering", Played::thisContent, AudioPlayerState::buffering, false},
    {"SameIdAnotherType", Played::sameIdAnotherType, AudioPlayerState::playing, false},
    {"AnotherContentPlaying", Played::anotherContent, AudioPlayerState::playing, false},
};

// Both detail headers, each configured with its page's content.
struct Header {
    std::string name;
    RootModel root;
    // Builds a configured header. The artist header is returned through its AlbumTopCell base so
    // both can share the test code.
    std::function<std::unique_ptr<AlbumTopCell>()> make;
};

// Each root is the id and type of the content its header is configured with, and it is what the
// player holds for thisContent.
const Header kHeaders[] = {
    {"Album", RootModel{"5101", "R"},
     [] {
         auto cell = std::unique_ptr<AlbumTopCell>(ui::make<AlbumTopCell>());
         cell->configure(album(), true);
         return cell;
     }},
    {"Artist", RootModel{"3101", "A"},
     [] {
         auto cell = std::unique_ptr<ArtistTopCell>(ui::make<ArtistTopCell>());
         ArtistDataModel artist;
         artist.contentID = QStringLiteral("3101");
         cell->configure(artist, true);
         return std::unique_ptr<AlbumTopCell>(std::move(cell));
     }},
};

class HeaderPlayState : public ScreenTest,
                        public ::testing::WithParamInterface<std::tuple<Header, PlayStateCase>> {
protected:
    const Header& header() const { return std::get<0>(GetParam()); }
    const PlayStateCase& played() const { return std::get<1>(GetParam()); }

    // Gives the header's own root, the same id with type S, or id 9999 with the header's type, so
    // exactly one of id or type differs from the header's.
    std::optional<RootModel> rootOf(Played played) const {
        switch (played) {
            case Played::nothing:
                return std::nullopt;
            case Played::thisContent:
                return header().root;
            case Played::sameIdAnotherType:
                return RootModel{header().root.contentId, QStringLiteral("S")};
            case Played::anotherContent:
                return RootModel{QStringLiteral("9999"), header().root.type};
        }
        // Reached only for a value outside the enumeration, and keeps a return on every path.
        return std::nullopt;
    }

    void setPlayer(Played played, std::optional<AudioPlayerState> state) {
        // The root is set first so it is already in place when setPlayback reports the new state.
        player().root = rootOf(played);
        player().setPlayback({}, 0, std::move(state));
    }
};

TEST_P(HeaderPlayState, AtConfigure) {
    // The header is made after the player is set, so configure alone has to read the current
    // state.
    setPlayer(played().played, played().state);
    EXPECT_EQ(header().make()->playButton->isSelected(), played().selected);
}

// The header shows a pause while its content plays, and a play symbol again
// once anything else happens, other content playing included.
TEST_P(HeaderPlayState, OnTheMusicStateBroadcastAfterItsContentPlayed) {
    // Made before any playback, so the change can arrive only through the state broadcast. The
    // header starts selected and each case then moves it on.
    const std::unique_ptr<AlbumTopCell> cell = header().make();
    setPlayer(Played::thisContent, AudioPlayerState::playing);
    ASSERT_TRUE(cell->playButton->isSelected());
    setPlayer(played().played, played().state);
    EXPECT_EQ(cell->playButton->isSelected(), played().selected);
    const AppImage shown = played().selected ? AppImage::pauseFill : AppImage::playFill;
    // The image follows the selection: pause while selected, play otherwise.
    EXPECT_EQ(cell->playButton->currentImage(), shown.image());
}

// Each test name joins the header name and the case name, for example AlbumThisContentPaused.
INSTANTIATE_TEST_SUITE_P(Table, HeaderPlayState,
                         ::testing::Combine(::testing::ValuesIn(kHeaders), ::testing::ValuesIn(kPlayStates)),
                         [](const auto& testCase) {
                             return std::get<0>(testCase.param).name + std::get<1>(testCase.param).name;
                         });

class AlbumTopCellTest : public ScreenTest {
protected:
    std::unique_ptr<AlbumTopCell> cell{ui::make<AlbumTopCell>()};
};

TEST_F(AlbumTopCellTest, AnAlbumWithoutAnArtistNameDropsTheSubtitleSpaceForEveryHeader) {
    // headerSubtitleSpace is static, so a single configure changes it for every header. An empty
    // artist name sets it to 0 and disables play; a named artist sets it to 16.
    cell->configure(album(QString()), false);
    EXPECT_EQ(AlbumTopCell::headerSubtitleSpace, 0);
    EXPECT_FALSE(cell->playButton->isEnabled());
    cell->configure(album(), true);
    EXPECT_EQ(AlbumTopCell::headerSubtitleSpace, 16);
    EXPECT_TRUE(cell->playButton->isEnabled());
    EXPECT_EQ(cell->titleLabel->text(), QStringLiteral("Monsoon Letters"));
    EXPECT_EQ(cell->subtitleLabel->text(), QStringLiteral("Nila Rahman"));
}

TEST_F(AlbumTopCellTest, TheFavouriteButtonShowsTheStoreAndWhatThePressAnswers) {
    // The button is hidden by default. A cell built after the premium setting is true shows it, so
    // the setting is read when the cell is made.
    EXPECT_TRUE(cell->favouriteButton->isHidden());
    platform::openHostSettings()->setValue(QStringLiteral("isPremiumFeatureShow"), true);
    auto premium = std::unique_ptr<AlbumTopCell>(ui::make<AlbumTopCell>());
    EXPECT_FALSE(premium->favouriteButton->isHidden());

    SongDataModel stored;
    stored.contentID = QStringLiteral("5101");
    // Storing 5101, the album's id, as a favourite makes configure select the button.
    DatabaseHandler{viewContext()}.addToFavourite(stored);
    premium->configure(album(), true);
    EXPECT_TRUE(premium->favouriteButton->isSelected());

    // Without an owner's answer, a press shows it unselected.
    premium->onFavouritePressed();
    EXPECT_FALSE(premium->favouriteButton->isSelected());
    // After a press, the selection follows onFav's answer.
    premium->onFav = [] { return true; };
    premium->onFavouritePressed();
    EXPECT_TRUE(premium->favouriteButton->isSelected());
}

TEST_F(AlbumTopCellTest, AnEpisodeHeaderHidesTheSubtitleAndShareAndReadsItsFirstTracksFavourite) {
    SongDataModel stored;
    stored.contentID = QStringLiteral("4101");
    // The stored favourite is 4101, not the episode id 41, so it matches only once a track with
    // that id is given.
    DatabaseHandler{viewContext()}.addToFavourite(stored);
    EpisodeModel episode;
    episode.id = 41;
    episode.name = QStringLiteral("Tea Stall Talks");
    episode.contentType = QStringLiteral("PS");
    cell->configure(episode);
    // The root is the episode id as text, paired with the episode's content type.
    EXPECT_EQ(cell->root, (RootModel{"41", "PS"}));
    EXPECT_TRUE(cell->subtitleLabel->isHidden());
    EXPECT_TRUE(cell->shareButton->isHidden());
    EXPECT_FALSE(cell->favouriteButton->isSelected());

    TrackList track;
    track.id = 4101;
    episode.trackList = {track};
    cell->configure(episode);
    EXPECT_TRUE(cell->favouriteButton->isSelected());
}

TEST_F(AlbumTopCellTest, AUserPlaylistHeaderCountsItsSongsAndHidesShareAndFavourite) {
    UserPlaylistModel playlist;
    playlist.id = QStringLiteral("88");
    playlist.name = QStringLiteral("Road Trip");
    cell->configure(playlist, false);
    // A user playlist's root pairs its id with its name.
    EXPECT_EQ(cell->root, (RootModel{"88", "Road Trip"}));
    // With no songs given, the count reads 0 and the placeholder image is shown.
    EXPECT_EQ(cell->subtitleLabel->text(), QStringLiteral("Total song : 0"));
    EXPECT_EQ(cell->imageIV->image(), AppImage(AppImage::tmp).image());
    EXPECT_TRUE(cell->shareButton->isHidden());
    EXPECT_TRUE(cell->favouriteButton->isHidden());

    // A null gradient stores nothing. A real one is kept, set to 0.9 opacity and added to the
    // image's layer.
    cell->applyGradient(nullptr);
    EXPECT_EQ(cell->gradientLayer, nullptr);
    auto gradient = std::make_shared<ui::GradientLayer>();
    cell->applyGradient(gradient);
    EXPECT_EQ(cell->gradientLayer, gradient);
    EXPECT_EQ(gradient->opacity(), 0.9);
    EXPECT_TRUE(cell->imageIV->layer().sublayers().contains(gradient));
}

}  // namespace
}  // namespace varnoli::test
