/*
 * Drives AlbumDetailsVM against the stub provider and checks what it requests and what it hands a
 * recording page. Each test builds an item and lets the view model load it. It then waits for
 * every reply and reads the requests the provider logged and the lists the page kept. The item's
 * type picks the song source: album, playlist, the item itself or none. A caller-tune check
 * follows whenever songs were shown, and a set artist ID adds one request for that artist's
 * albums. Scripted replies replace the demo catalogue's answers to force empty, failed or unusual
 * data.
 */
#include "screens/album-details/AlbumDetailsVM.h"

#include "models/catalogue/AlbumResponse.h"

#include "CatalogueItems.h"
#include "CatalogueReplies.h"
#include "DemoCatalogue.h"
#include "ProviderTest.h"
#include "WaitUntilSettled.h"

#include <memory>

namespace varnoli::test {
namespace {

// Request paths as the provider logs them; counting the requests per path shows which loads the
// view model made.
constexpr auto kAlbumPath = "/api/v5/Album/GetAlbumContent";
constexpr auto kPlaylistPath = "/api/v5/Playlist/GetPlaylistContentById";
constexpr auto kAlbumsPath = "/api/v5/Artist/ArtistAlbumsbyidtype";
constexpr auto kTunesPath = "/rbt/api/DorvanetixRbt/DorvanetixRbtCheck";

// Keeps what the view model tells the page.
class RecordingAlbumPage : public AlbumDetailsProtocol {
public:
    // Each call appends a whole list, so the last entry is what the page shows now and the count
    // tells how often it was refreshed.
    void showSongs(const QList<SongDataModel>& songs) override { shown << songs; }
    // std::any_cast throws std::bad_any_cast if the view model hands over anything but an
    // AlbumResponse.
    void onSuccess(const std::any& value) override { albums << std::any_cast<AlbumResponse>(value); }
    void onFailed(const QString& error) override { failures << error; }

    QList<QList<SongDataModel>> shown;
    QList<AlbumResponse> albums;
    QStringList failures;
};

// The default artist ID is the one the albums request must carry; passing an empty one is how
// tests suppress that request. The title and play URL are read back when a single track is shown
// as its own song.
AlbumDataModel item(const char* contentType, const char* contentID, const char* artistID = "3101") {
    AlbumDataModel album;
    album.contentID = QString::fromLatin1(contentID);
    album.contentType = QString::fromLatin1(contentType);
    album.title = QStringLiteral("Monsoon Letters");
    album.artistname = QStringLiteral("Nila Rahman");
    album.artistID = QString::fromLatin1(artistID);
    album.playURL = QStringLiteral("music/5101/71001.mp3");
    return album;
}

QStringList idsOf(const QList<SongDataModel>& songs) {
    QStringList ids;
    for (const SongDataModel& song : songs) {
        ids << song.contentID;
    }
    return ids;
}

QList<bool> marksOf(const QList<SongDataModel>& songs) {
    QList<bool> marks;
    for (const SongDataModel& song : songs) {
        marks << song.isRBT;
    }
    return marks;
}

class AlbumDetailsVMTest : public ProviderTest {
protected:
    // Loads the item and waits until every reply has been handled.
    void load(const AlbumDataModel& album) {
        // The view model is a temporary destroyed as soon as load() returns, so every later check
        // depends on replies reaching the page without it.
        AlbumDetailsVM(&page, album).load();
        ASSERT_TRUE(waitUntilSettled());
    }

    RecordingAlbumPage page;
};

struct TypeCase {
    const char* type;
    const char* contentID;
    // How many album and playlist content requests this type must cause.
    size_t albumRequests;
    size_t playlistRequests;
    // The songs the page ends with, caller-tune marks set; empty: none shown.
    QStringList songs;
    // Names a parameter by its type alone in gtest output, so the empty-type case prints as a pair
    // of quotes.
    friend void PrintTo(const TypeCase& c, std::ostream* os) { *os << '"' << c.type << '"'; }
};

class AlbumDetailsTypeTest : public AlbumDetailsVMTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(AlbumDetailsTypeTest, LoadsTheSongsTheItemsTypeNamesAndTheArtistsAlbumsWhatever) {
    load(item(GetParam().type, GetParam().contentID));

    EXPECT_EQ(provider.requestsTo(kAlbumPath).size(), GetParam().albumRequests);
    EXPECT_EQ(provider.requestsTo(kPlaylistPath).size(), GetParam().playlistRequests);
    // A caller-tune check is expected exactly when songs are expected, and never more than once.
    EXPECT_EQ(provider.requestsTo(kTunesPath).size(), GetParam().songs.isEmpty() ? 0u : 1u);
    // Only the last list shown is compared, so a single track's first, unmarked list does not
    // count here.
    EXPECT_EQ(page.shown.isEmpty() ? QStringList() : idsOf(page.shown.back()), GetParam().songs);
    // Every type, even one that loads no songs, asks once for the artist's albums, and the request
    // carries the lowercase type r in each case.
    ASSERT_EQ(provider.requestsTo(kAlbumsPath).size(), 1u);
    EXPECT_EQ(provider.requestsTo(kAlbumsPath).front().target,
              "/api/v5/Artist/ArtistAlbumsbyidtype?id=3101&&type=r");
    ASSERT_EQ(page.albums.size(), 1);
    // The demo catalogue answers that request with two albums.
    EXPECT_EQ(page.albums.front().data.size(), 2);
}

// P loads the playlist, R or r the album whatever the case, S shows only itself without a content
// request, and A, PD and an empty type load no songs and so skip the tune check.
INSTANTIATE_TEST_SUITE_P(
    Types, AlbumDetailsTypeTest,
    ::testing::Values(TypeCase{"P", "6101", 0, 1, {"71001", "73002", "75001", "72002", "71003", "76002"}},
                      TypeCase{"R", "5101", 1, 0, {"71001", "71002", "71003", "71004"}},
                      TypeCase{"r", "5101", 1, 0, {"71001", "71002", "71003", "71004"}},
                      TypeCase{"S", "71001", 0, 0, {"71001"}}, TypeCase{"A", "3101", 0, 0, {}},
                      TypeCase{"PD", "5101", 0, 0, {}}, TypeCase{"", "5101", 0, 0, {}}));

// Before any reply the track is already shown, built from the item's own title and play URL; the
// tune check then shows it a second time, now marked.
TEST_F(AlbumDetailsVMTest, ASingleTrackShowsAtOnceAsItsOwnAlbumThenAgainWithItsMark) {
    AlbumDetailsVM(&page, item("S", "71001")).load();
    ASSERT_EQ(page.shown.size(), 1);
    const SongDataModel& song = page.shown.front().front();
    EXPECT_EQ(song.albumName, QStringLiteral("Monsoon Letters"));
    EXPECT_EQ(song.playURL, QStringLiteral("music/5101/71001.mp3"));
    EXPECT_FALSE(song.isRBT);

    ASSERT_TRUE(waitUntilSettled());
    ASSERT_EQ(page.shown.size(), 2);
    EXPECT_TRUE(page.shown.back().front().isRBT);
}

// Only an entry whose isTune is true marks a song: 71001 has an entry that is no tune, 71003 is
// marked though its artist differs, and 71002 and 71004 have no entry, giving false, false, true,
// false.
TEST_F(AlbumDetailsVMTest, MarksOnlySongsWithAnEntryThatIsATuneWhateverItsArtist) {
    provider.script("POST", kTunesPath,
                    stub::Reply::json(200, R"({"status":200,"message":"Success","totalRecords":2,"data":[
                        {"contentId":"71001","artistId":"3101","isTune":false},
                        {"contentId":"71003","artistId":"9999","isTune":true}]})"));
    load(item("R", "5101", ""));
    ASSERT_EQ(page.shown.size(), 1);
    EXPECT_EQ(marksOf(page.shown.front()), (QList<bool>{false, false, true, false}));
}

TEST_F(AlbumDetailsVMTest, AFailedCallerTuneCheckShowsTheSongsUnmarked) {
    // A failed tune check is not a page failure; the songs still show, all unmarked.
    provider.script("POST", kTunesPath, stub::Reply::json(500, R"({"message":"down"})"));
    load(item("R", "5101", ""));
    ASSERT_EQ(page.shown.size(), 1);
    EXPECT_EQ(marksOf(page.shown.front()), (QList<bool>{false, false, false, false}));
    EXPECT_TRUE(page.failures.isEmpty());
}

TEST_F(AlbumDetailsVMTest, AnAlbumSongWithoutAnArtistNameShowsItsArtistAPlaylistSongAlwaysDoes) {
    // The first song carries both fields and shows its artistname; the second has only artist and
    // shows that instead.
    auto withoutName = stub::songItem(*stub::demo::findSong("71002"));
    withoutName["artist"] = "Guest Artist";
    auto named = stub::songItem(*stub::demo::findSong("71001"));
    named.update({{"artist", "Guest Artist"}, {"artistname", "Nila Rahman"}});
    const stub::Json album{{"status", "200"},
                           {"message", "Success"},
                           {"type", "R"},
                           {"data", stub::Json::array({named, withoutName})}};
    provider.script("GET", kAlbumPath, stub::Reply::json(200, album.dump()));
    load(item("R", "5101", ""));
    ASSERT_EQ(page.shown.size(), 1);
    EXPECT_EQ(page.shown.front().at(0).artistname, QStringLiteral("Nila Rahman"));
    EXPECT_EQ(page.shown.front().at(1).artistname, QStringLiteral("Guest Artist"));
    EXPECT_EQ(page.shown.front().at(0).trackType, std::nullopt);

    // The same page records both loads, so the playlist's songs are the second list; the scripted
    // album reply does not answer the playlist request.
    load(item("P", "6101", ""));
    ASSERT_EQ(page.shown.size(), 2);
    EXPECT_EQ(page.shown.back().front().artistname, QStringLiteral("Nila Rahman"));
}

TEST_F(AlbumDetailsVMTest, AnEmptyAlbumStillAsksForTunesAndShowsNoSongs) {
    provider.script("GET", kAlbumPath,
                    stub::Reply::json(200, R"({"status":"200","message":"Success","type":"R","data":[]})"));
    load(item("R", "5101", ""));
    // An empty album still sends the tune check, with an empty JSON array as its body.
    EXPECT_EQ(onlyRequestTo(kTunesPath).body, "[]");
    ASSERT_EQ(page.shown.size(), 1);
    EXPECT_TRUE(page.shown.front().isEmpty());
}

TEST_F(AlbumDetailsVMTest, EachFailedLoadReachesThePageAsOneFailure) {
    // Album content and artist albums both fail, each reported once with a non-empty message, and
    // with no songs no tune check is sent.
    provider.script("GET", kAlbumPath, stub::Reply::json(500, R"({"message":"down"})"));
    provider.script("GET", kAlbumsPath, stub::Reply::json(500, R"({"message":"down"})"));
    load(item("R", "5101"));
    EXPECT_EQ(page.failures.size(), 2);
    EXPECT_FALSE(page.failures.contains(QString()));
    EXPECT_TRUE(page.shown.isEmpty());
    EXPECT_TRUE(page.albums.isEmpty());
    EXPECT_TRUE(provider.requestsTo(kTunesPath).empty());
}

TEST_F(AlbumDetailsVMTest, AnItemWithoutAnArtistAsksForNoAlbums) {
    // An empty artist ID skips the albums request entirely, so the page gets no album response.
    load(item("R", "5101", ""));
    EXPECT_TRUE(provider.requestsTo(kAlbumsPath).empty());
    EXPECT_TRUE(page.albums.isEmpty());
}

TEST_F(AlbumDetailsVMTest, AReplyAfterThePageHasGoneStillAsksForTunesAndShowsNothing) {
    // The page is destroyed before any reply arrives; the only check is that the songs reply still
    // leads to one tune request.
    auto gone = std::make_unique<RecordingAlbumPage>();
    AlbumDetailsVM(gone.get(), item("R", "5101")).load();
    gone.reset();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(provider.requestsTo(kTunesPath).size(), 1u);
}

}  // namespace
}  // namespace varnoli::test
