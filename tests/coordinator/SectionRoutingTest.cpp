/*
 * Checks which screen the coordinator opens for a section patch, chosen by the section's content
 * type code, and which info line it logs on the way, then how the section's items are copied into
 * the opened list's values. Each SectionCase pairs a code with the expected placeholder class
 * name, or none when the host screen stays on top, and with the word expected after the INFO tag,
 * or none when nothing is logged. The parameterised test drives gotoPatchDetails with a one-item
 * section and inspects top(). The fixed tests read the typed values of the opened screen through
 * valuesOf.
 */
#include "CoordinatorTest.h"
#include "SampleItems.h"

#include "LogCapture.h"

namespace varnoli::test {
namespace {

// The patch's name is what the opened list shows as its title, as the title check further down
// expects.
Patch section(const QString& contentType, QList<PatchModel> items = {}) {
    Patch patch;
    patch.name = QStringLiteral("Section");
    patch.contentType = contentType;
    patch.data = std::move(items);
    return patch;
}

// name labels the generated test, screen is the expected placeholder class, logged is the word
// expected between the INFO tag and the arrow.
struct SectionCase {
    const char* name;
    QString contentType;
    std::optional<QString> screen;  // none: the section opens nothing
    std::optional<QString> logged;

    // gtest calls PrintTo when it reports a parameter, so a failure names the case instead of
    // dumping the struct's bytes.
    friend void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }
};

class SectionRoutingTest : public RoutingTest, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(SectionRoutingTest, OpensTheListThatFitsTheSectionsKind) {
    LogCapture logs;
    coordinator->gotoPatchDetails(section(GetParam().contentType, {homeItem("1", "One")}));

    // The cast gives null when the top screen is not a placeholder; when no screen opens, top()
    // must be the host screen itself.
    const auto* placeholder = qobject_cast<PlaceholderScreen*>(top());
    if (GetParam().screen) {
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->className(), *GetParam().screen);
    } else {
        EXPECT_EQ(top(), hostScreen);
    }
    if (GetParam().logged) {
        // Exactly one line must be logged, and only its start is matched: tag, case word and
        // arrow, so the rest of the line may vary.
        ASSERT_EQ(logs.lines().size(), 1);
        EXPECT_TRUE(logs.lines()[0].startsWith(
            QStringLiteral("[ℹ️ INFO ℹ️] %1 ➜ ").arg(*GetParam().logged)))
            << logs.lines()[0].toStdString();
    } else {
        EXPECT_TRUE(logs.lines().isEmpty());
    }
}

// Lowercase "s" and "pd" route like songs and podcasts, "PS" and "V" open screens without logging,
// and "VD", "PE", "PT", "B" and an unknown code open nothing and log nothing; the last lambda
// turns each case name into its test name.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, SectionRoutingTest,
    ::testing::Values(SectionCase{"Artist", "A", "PopularArtistBrandVC", "Artist"},
                      SectionCase{"Playlist", "P", "PlaylistVC", "Playlist"},
                      SectionCase{"Album", "R", "PopularAlbumTopTrendingVC", "Album"},
                      SectionCase{"SongsInLowerCase", "s", "PopularAlbumTopTrendingVC", "Songs"},
                      SectionCase{"PodcastInLowerCase", "pd", "PodcastHomeVC", "Podcast"},
                      SectionCase{"PodcastShows", "PS", "PodcastHomeVC", std::nullopt},
                      SectionCase{"Video", "V", "TopTrendingMusicVideoVC", std::nullopt},
                      SectionCase{"VideoPodcast", "VD", std::nullopt, std::nullopt},
                      SectionCase{"Episodes", "PE", std::nullopt, std::nullopt},
                      SectionCase{"Tracks", "PT", std::nullopt, std::nullopt},
                      SectionCase{"Banner", "B", std::nullopt, std::nullopt},
                      SectionCase{"Unknown", "XYZ", std::nullopt, std::nullopt}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(RoutingTest, SectionItemsBecomeTheListsItems) {
    PatchModel clip = homeItem("91002", "Night Market (Live at the Pier)");
    clip.contentType = QStringLiteral("V");
    clip.duration = QStringLiteral("3:25");
    clip.playURL = QStringLiteral("video/91002.mp4");
    clip.type = QStringLiteral("V");
    clip.artistID = QStringLiteral("3102");
    clip.artist = QStringLiteral("The Paper Lanterns");
    clip.albumID = QStringLiteral("5102");
    clip.albumName = QStringLiteral("City of Lanterns");
    clip.trackType = QStringLiteral("NA");
    clip.playListID = QStringLiteral("6102");
    // bare sets only an image, so its optional fields are absent; the check on the second row
    // expects them as empty strings.
    PatchModel bare;
    bare.image = QStringLiteral("bare.jpg");

    coordinator->gotoPatchDetails(section("V", {clip, bare}));
    const auto* videos = valuesOf<TopTrendingMusicVideoVCValues>(top());
    ASSERT_NE(videos, nullptr);
    EXPECT_EQ(videos->titleString, QStringLiteral("Section"));
    ASSERT_EQ(videos->dataSource.size(), 2);
    const VideoDataModel& first = videos->dataSource[0];
    // The item's optional fields are dereferenced because the video model's fields are compared as
    // plain values.
    EXPECT_EQ(std::tie(first.contentID, first.title, first.contentType, first.duration, first.image),
              std::tie(*clip.contentID, *clip.title, *clip.contentType, *clip.duration, clip.image));
    // The item's artist is expected in both artistname and artist on the video model.
    EXPECT_EQ(std::tie(first.albumID, first.artistID, first.artistname, first.albumName, first.artist,
                       first.type, first.playURL),
              std::tie(clip.albumID, clip.artistID, clip.artist, clip.albumName, clip.artist, clip.type,
                       clip.playURL));
    // The playlist fields and the track kind are not carried.
    EXPECT_EQ(std::tie(first.playListID, first.playListName, first.playListImage, first.trackType),
              std::tuple(std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    // No case here sets the flag, so it stays false.
    EXPECT_FALSE(first.isRBT);
    const VideoDataModel& second = videos->dataSource[1];
    EXPECT_EQ(std::tie(second.contentID, second.title, second.contentType, second.duration),
              std::tuple(QString(), QString(), QString(), QString()));

    PatchModel nila = homeItem("3101", "Nila Rahman");
    nila.artistID = QStringLiteral("3101");
    nila.artist = QStringLiteral("Nila Rahman");
    coordinator->gotoPatchDetails(section("A", {nila}));
    const auto* artists = valuesOf<PopularArtistBrandVCValues>(top());
    ASSERT_NE(artists, nullptr);
    // dataSource is optional on the artist values, so it must be present and hold exactly the one
    // item.
    ASSERT_TRUE(artists->dataSource && artists->dataSource->size() == 1);
    const ArtistDataModel& artist = artists->dataSource->first();
    // The artist's name comes from the item's artist field, and its image is wrapped in an
    // optional on the artist model.
    EXPECT_EQ(
        std::tie(artist.contentType, artist.contentID, artist.artistID, artist.artistName, artist.image),
        std::tuple(std::optional<QString>("A"), nila.contentID, nila.artistID, nila.artist,
                   std::optional(nila.image)));
}

// A section without items still opens the artist list, with a data source that is present but
// empty rather than absent.
TEST_F(RoutingTest, AnArtistSectionWithoutItemsOpensAnEmptyArtistList) {
    coordinator->gotoPatchDetails(section("A"));
    const auto* artists = valuesOf<PopularArtistBrandVCValues>(top());
    ASSERT_NE(artists, nullptr);
    ASSERT_TRUE(artists->dataSource.has_value());
    EXPECT_TRUE(artists->dataSource->isEmpty());
}

}  // namespace
}  // namespace varnoli::test
