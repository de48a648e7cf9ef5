/*
 * Checks which action rows the more-menu builds for an item, based on its content type, the screen
 * it was opened from, its artist and album ids, and the host premium switch. It also checks that
 * the sheet height grows with the row count. Parameterised cases drive one test body through
 * buildMenuItems and menuHeight. Separate tests cover video models passed directly, the premium
 * switch's starting state, each row's caption and icon, and the exact raw values of MenuFromType.
 */
#include "MenuTestSupport.h"

#include "common/MoreMenuVC.h"
#include "common/TextKeys.h"
#include "models/VideoDataModel.h"

#include "../ui/UiTest.h"

#include <gtest/gtest.h>

namespace varnoli {
namespace {

using enum MenuItemType;
using Rows = QList<MenuItemType>;

// Only the presence of an id affects the rows, so these values are arbitrary.
const QString kArtist = QStringLiteral("3101");
const QString kAlbum = QStringLiteral("5101");

// One row-building scenario: a content type code, a source screen, optional ids, the premium
// switch, and the expected rows in order.
struct RowsCase {
    std::string name;
    const char* contentType;
    MenuFromType from;
    std::optional<QString> artistID;
    std::optional<QString> albumID;
    bool premium;
    Rows rows;
};

// One test body serves both suites below, with one instance per RowsCase.
class MoreMenuRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(MoreMenuRows, FollowTheItemsKindTheSourceAndThePremiumSwitch) {
    const RowsCase& c = GetParam();
    test::setPremiumFeatureShow(c.premium);
    const AnyContent item = test::menuItem(c.contentType, c.artistID, c.albumID);

    EXPECT_EQ(test::typesOf(MoreMenuVC::buildMenuItems(item, c.from)), c.rows);
    // Height is 52 per row plus 339, so three rows give 3 * 52 + 339 = 495 and an empty menu gives
    // 339.
    EXPECT_EQ(MoreMenuVC::menuHeight(item, c.from), double(c.rows.size()) * 52 + 339);
}

// For songs, premium adds the download and favourite rows first. addToPlaylist follows, except
// from a user playlist, where removeFromPlaylist goes last instead. gotoArtist and gotoAlbum
// follow when the matching id is present, but not from the artist's or album's own screen, nor
// from the podcast or video screens. Any present id counts, even an empty one, and the content
// type code ignores case, so "s" acts as "S". With premium off, only addToPlaylist (or
// removeFromPlaylist) and the route rows remain.
INSTANTIATE_TEST_SUITE_P(
    SongsFromEachSource, MoreMenuRows,
    ::testing::Values(RowsCase{"SongsWithoutIds",
                               "S",
                               MenuFromType::Songs,
                               {},
                               {},
                               true,
                               {offlineDownload, addFavourite, addToPlaylist}},
                      RowsCase{"SongsWithBothIds",
                               "S",
                               MenuFromType::Songs,
                               kArtist,
                               kAlbum,
                               true,
                               {offlineDownload, addFavourite, addToPlaylist, gotoArtist, gotoAlbum}},
                      RowsCase{"Download",
                               "S",
                               MenuFromType::Download,
                               kArtist,
                               kAlbum,
                               true,
                               {offlineDownload, addFavourite, addToPlaylist, gotoArtist, gotoAlbum}},
                      RowsCase{"FavouriteWithAlbumOnly",
                               "S",
                               MenuFromType::Favourite,
                               {},
                               kAlbum,
                               true,
                               {offlineDownload, addFavourite, addToPlaylist, gotoAlbum}},
                      RowsCase{"UserPlaylist",
                               "S",
                               MenuFromType::UserPlaylist,
                               kArtist,
                               kAlbum,
                               true,
                               {offlineDownload, addFavourite, gotoArtist, gotoAlbum, removeFromPlaylist}},
                      RowsCase{"Album",
                               "S",
                               MenuFromType::Album,
                               kArtist,
                               kAlbum,
                               true,
                               {offlineDownload, addFavourite, addToPlaylist, gotoArtist}},
                      RowsCase{"Artist",
                               "S",
                               MenuFromType::Artist,
                               kArtist,
                               kAlbum,
                               true,
                               {offlineDownload, addFavourite, addToPlaylist, gotoAlbum}},
                      RowsCase{"PodcastSourceAddsNoRoutes",
                               "S",
                               MenuFromType::Podcast,
                               kArtist,
                               kAlbum,
                               true,
                               {offlineDownload, addFavourite, addToPlaylist}},
                      RowsCase{"VideoSourceAddsNoRoutes",
                               "S",
                               MenuFromType::Video,
                               kArtist,
                               kAlbum,
                               true,
                               {offlineDownload, addFavourite, addToPlaylist}},
                      RowsCase{"EmptyArtistIdCounts",
                               "S",
                               MenuFromType::Songs,
                               QString(),
                               {},
                               true,
                               {offlineDownload, addFavourite, addToPlaylist, gotoArtist}},
                      RowsCase{"LowerCaseSong",
                               "s",
                               MenuFromType::Album,
                               kArtist,
                               {},
                               true,
                               {offlineDownload, addFavourite, addToPlaylist, gotoArtist}},
                      RowsCase{"WithoutPremium",
                               "S",
                               MenuFromType::Songs,
                               kArtist,
                               kAlbum,
                               false,
                               {addToPlaylist, gotoArtist, gotoAlbum}},
                      RowsCase{"UserPlaylistWithoutPremium",
                               "S",
                               MenuFromType::UserPlaylist,
                               {},
                               {},
                               false,
                               {removeFromPlaylist}}),
    test::CaseName());

// Videos get download, favourite and watch-later rows with no routes, and the podcast codes PD,
// PDJG and PE get download and favourite. Artist items get gotoArtist and album items get
// gotoAlbum whether or not ids are set; albums add gotoArtist after it only when an artist id is
// present. Playlists get only favourite. VD, banner and unknown codes give no rows, and without
// premium only the route rows of artist and album items survive.
INSTANTIATE_TEST_SUITE_P(
    OtherKinds, MoreMenuRows,
    ::testing::Values(
        RowsCase{"Video",
                 "V",
                 MenuFromType::Video,
                 kArtist,
                 kAlbum,
                 true,
                 {offlineDownload, addFavourite, addWatchLater}},
        RowsCase{"Podcast", "PD", MenuFromType::Podcast, {}, {}, true, {offlineDownload, addFavourite}},
        RowsCase{
            "PodcastShowCode", "PDJG", MenuFromType::Podcast, {}, {}, true, {offlineDownload, addFavourite}},
        RowsCase{
            "LowerCasePodcast", "pd", MenuFromType::Podcast, {}, {}, true, {offlineDownload, addFavourite}},
        RowsCase{"Episode", "PE", MenuFromType::Podcast, {}, {}, true, {offlineDownload, addFavourite}},
        RowsCase{
            "ArtistItem", "A", MenuFromType::Favourite, kArtist, kAlbum, true, {addFavourite, gotoArtist}},
        RowsCase{"AlbumWithArtist",
                 "R",
                 MenuFromType::Favourite,
                 kArtist,
                 {},
                 true,
                 {addFavourite, gotoAlbum, gotoArtist}},
        RowsCase{
            "AlbumWithoutArtist", "R", MenuFromType::Favourite, {}, kAlbum, true, {addFavourite, gotoAlbum}},
        RowsCase{"Playlist", "P", MenuFromType::Favourite, kArtist, kAlbum, true, {addFavourite}},
        RowsCase{"VideoPodcast", "VD", MenuFromType::Songs, kArtist, kAlbum, true, {}},
        RowsCase{"Banner", "B", MenuFromType::Songs, {}, {}, true, {}},
        RowsCase{"Unknown", "XYZ", MenuFromType::Songs, {}, {}, true, {}},
        RowsCase{"VideoWithoutPremium", "V", MenuFromType::Video, {}, {}, false, {}},
        RowsCase{"PodcastWithoutPremium", "PD", MenuFromType::Podcast, {}, {}, false, {}},
        RowsCase{"PlaylistWithoutPremium", "P", MenuFromType::Favourite, {}, {}, false, {}},
        RowsCase{"ArtistWithoutPremium", "A", MenuFromType::Favourite, {}, {}, false, {gotoArtist}},
        RowsCase{"AlbumWithoutPremium",
                 "R",
                 MenuFromType::Favourite,
                 kArtist,
                 {},
                 false,
                 {gotoAlbum, gotoArtist}}),
    test::CaseName());

// A VideoDataModel passed directly builds the same three rows as the video-coded case above.
TEST(MoreMenuRowsOf, AVideoItemIsReadAsItIs) {
    test::setPremiumFeatureShow(true);
    VideoDataModel video;
    video.contentType = QStringLiteral("V");
    EXPECT_EQ(test::typesOf(MoreMenuVC::buildMenuItems(video, MenuFromType::Video)),
              (Rows{offlineDownload, addFavourite, addWatchLater}));
}

// No switch is set in this test and the rows hold only addToPlaylist, so the host setting reads as
// off here.
TEST(MoreMenuRowsOf, TheHostsPremiumSwitchIsOffUntilItIsSet) {
    const AnyContent song = test::menuItem("S");
    EXPECT_EQ(test::typesOf(MoreMenuVC::buildMenuItems(song, MenuFromType::Songs)), Rows{addToPlaylist});
}

// Each caption must equal the English text for its row; removeFromPlaylist and deletePlaylist
// share the playlistDelete icon.
TEST(MoreMenuModel, EachKindHasItsCaptionFromTheStringTableAndItsIcon) {
    const struct {
        MenuItemType type;
        const char* title;
        AppImage::Case icon;
    } cases[] = {
        {offlineDownload, "Download", AppImage::downloadOffline},
        {removeDownload, "Remove from Downloads", AppImage::removeDownload},
        {addFavourite, "Add to Favourites", AppImage::addToFavourite},
        {removeFavourite, "Remove from Favourites", AppImage::removeFavourite},
        {addWatchLater, "Add to Watch Later", AppImage::addWatchLater},
        {removeWatchLater, "Remove from Watch Later", AppImage::removeWatchLater},
        {addToPlaylist, "Add to Playlist", AppImage::addToPlaylist},
        {addToQueue, "Add to Queue", AppImage::addToQueue},
        {gotoAlbum, "Go to Album", AppImage::gotoAlbum},
        {gotoArtist, "Go to Artist", AppImage::gotoAlbum},
        {share, "Share", AppImage::shareMenu},
        {removeFromPlaylist, "Remove from Playlist", AppImage::playlistDelete},
        {deletePlaylist, "Delete Playlist", AppImage::playlistDelete},
    };
    for (const auto& c : cases) {
        const MoreMenuModel row = MoreMenuModel::of(c.type);
        EXPECT_EQ(row.title, QString::fromUtf8(c.title));
        EXPECT_EQ(row.icon, c.icon) << c.title;
        EXPECT_EQ(row.type, c.type);
    }
}

TEST(MenuFromType, IsReadFromItsExactRawValueOnly) {
    const std::pair<const char*, MenuFromType::Case> known[] = {
        {"S", MenuFromType::Songs},
        {"R", MenuFromType::Album},
        {"A", MenuFromType::Artist},
        {"PD", MenuFromType::Podcast},
        {"VD", MenuFromType::PodCastVideo},
        {"P", MenuFromType::Playlist},
        {"UP", MenuFromType::UserPlaylist},
        {"V", MenuFromType::Video},
        {"", MenuFromType::None},
        {"Download", MenuFromType::Download},
        {"Favourite", MenuFromType::Favourite},
    };
    // Every listed raw value round-trips through fromRawValue and rawValue, and the empty string
    // maps to None.
    for (const auto& [raw, from] : known) {
        const QString text = QString::fromLatin1(raw);
        EXPECT_EQ(MenuFromType::fromRawValue(text), MenuFromType(from)) << raw;
        EXPECT_EQ(MenuFromType(from).rawValue(), text);
    }
    // Matching is exact: a change of case, a plural, a leading space or an unlisted code gives
    // nullopt, unlike content type codes, which ignore case.
    for (const char* unknown : {"s", "download", "Favourites", " S", "X"}) {
        EXPECT_EQ(MenuFromType::fromRawValue(QString::fromLatin1(unknown)), std::nullopt) << unknown;
    }
}

}  // namespace
}  // namespace varnoli
