/*
 * Drives ArtistDetailsVM against the stub provider and records each call it makes on a
 * RecordingArtistPage. The tests check the order of the four loads, the data handed to the page,
 * how skipped or failing loads still let the chain go on, that a destroyed view model goes silent,
 * and how toggleFavourite stores and sends the artist. Songs, biography, banner and albums are
 * asked for one after another, each only once the one before has answered. The caller-tune check
 * of the loaded songs runs beside that chain. Gates from provider.hold pause one answer so a test
 * can look at the state in between.
 */
#include "screens/artist-details/ArtistDetailsVM.h"

#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"

#include "ProviderTest.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <memory>

namespace varnoli::test {
namespace {

// The first four paths are the chained loads that loadsAsked tracks; the tunes path is the
// caller-tune check of loaded songs, and the favourite path is the follow toggle.
constexpr auto kSongsPath = "/api/v5/Artist/GetArtistContent";
constexpr auto kBioPath = "/2.0/";
constexpr auto kBannerPath = "/api/v5/Artist/ArtistPlayList";
constexpr auto kAlbumsPath = "/api/v5/Artist/ArtistAlbumsbyidtype";
constexpr auto kTunesPath = "/rbt/api/DorvanetixRbt/DorvanetixRbtCheck";
constexpr auto kFavouritePath = "/api/v5/Favourite";

// Keeps what the view model tells the page, in order.
class RecordingArtistPage : public ArtistDetailsProtocol {
public:
    // "songs" arrives when the songs load answers, and "marks" carries the same list after the
    // caller-tune check, so loaded and checked can be compared index by index.
    void songsLoaded(const QList<SongDataModel>& songs) override {
        events << QStringLiteral("songs");
        loaded = songs;
    }
    void songsChecked(const QList<SongDataModel>& songs) override {
        events << QStringLiteral("marks");
        checked = songs;
    }
    void biographyLoaded(const QString&) override { events << QStringLiteral("biography"); }
    void bioLoadFailed() override { events << QStringLiteral("no biography"); }
    void bannerLoaded(const AlbumDataModel& tile) override {
        events << QStringLiteral("banner");
        banner = tile;
    }
    void bannarLoadFailed() override { events << QStringLiteral("no banner"); }
    void albumsLoaded(const QList<AlbumDataModel>& tiles) override {
        events << QStringLiteral("albums");
        albums = tiles;
    }
    // The message is dropped, so tests tell one failure from another only by its place in events.
    void onFailed(const QString&) override { events << QStringLiteral("failed"); }

    // Callback names in call order; tests compare the whole list, so an extra or reordered
    // callback fails them.
    QStringList events;
    QList<SongDataModel> loaded;
    QList<SongDataModel> checked;
    AlbumDataModel banner;
    QList<AlbumDataModel> albums;
};

// contentID and artistID are the same id, which every loaded song must carry and under which the
// favourite is stored.
ArtistDataModel nila() {
    ArtistDataModel artist;
    artist.contentID = QStringLiteral("3101");
    artist.artistID = QStringLiteral("3101");
    artist.artistName = QStringLiteral("Nila Rahman");
    return artist;
}

class ArtistDetailsVMTest : public ProviderTest {
protected:
    // The paths asked for, in order, of the four loads.
    QStringList loadsAsked() const {
        QStringList paths;
        for (const stub::RecordedRequest& request : provider.requests()) {
            for (const char* load : {kSongsPath, kBioPath, kBannerPath, kAlbumsPath}) {
                if (request.path == load) {
                    paths << QString::fromLatin1(load);
                }
            }
        }
        return paths;
    }

    // Fixture members are destroyed after the test body, so the page outlives every view model the
    // tests declare.
    RecordingArtistPage page;
};

TEST_F(ArtistDetailsVMTest, AsksForEachPartOnlyOnceThePartBeforeHasAnswered) {
    stub::Gate songs = provider.hold("GET", kSongsPath);
    stub::Gate biography = provider.hold("GET", kBioPath);
    ArtistDetailsVM vm(&page, nila());
    vm.fetchArtistDetails();
    // The request must be recorded first; settling while the gate still holds the answer then
    // shows that nothing after songs was asked early.
    ASSERT_TRUE(waitUntil([&] { return !provider.requestsTo(kSongsPath).empty(); }));
    ASSERT_TRUE(waitUntilSettled(songs));
    EXPECT_EQ(loadsAsked(), QStringList{kSongsPath});

    songs.release();
    ASSERT_TRUE(waitUntil([&] { return !provider.requestsTo(kBioPath).empty(); }));
    ASSERT_TRUE(waitUntilSettled(biography));
    EXPECT_EQ(loadsAsked(), (QStringList{kSongsPath, kBioPath}));
    // The caller-tune check runs beside the loads.
    EXPECT_EQ(page.events, (QStringList{"songs", "marks"}));

    // Releasing the biography lets banner and then albums go out, so their events follow in that
    // order.
    biography.release();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(loadsAsked(), (QStringList{kSongsPath, kBioPath, kBannerPath, kAlbumsPath}));
    EXPECT_EQ(page.events, (QStringList{"songs", "marks", "biography", "banner", "albums"}));
}

TEST_F(ArtistDetailsVMTest, SongsAreThePageArtistsAndMarkedWhenTheServiceAnswers) {
    ArtistDetailsVM vm(&page, nila());
    vm.fetchArtistDetails();
    ASSERT_TRUE(waitUntilSettled());
    // Equal sizes show that the caller-tune check returned every loaded song and dropped none;
    // only isRBT should differ between the two lists.
    ASSERT_EQ(page.loaded.size(), page.checked.size());
    ASSERT_FALSE(page.loaded.isEmpty());
    for (qsizetype at = 0; at < page.loaded.size(); ++at) {
        EXPECT_FALSE(page.loaded[at].isRBT);
        EXPECT_EQ(page.loaded[at].artistID, QStringLiteral("3101"));
        EXPECT_EQ(page.loaded[at].trackType, std::nullopt);
        // The demo operator offers ids ending in an odd digit.
        const bool odd = (page.checked[at].contentID.back().digitValue() % 2) == 1;
        EXPECT_EQ(page.checked[at].isRBT, odd) << page.checked[at].contentID.toStdString();
    }
    // The banner and album values come from the stub's canned answers for this artist.
    EXPECT_EQ(page.banner.contentID, QStringLiteral("6201"));
    EXPECT_EQ(page.banner.contentType, QStringLiteral("P"));
    EXPECT_EQ(page.banner.title, QStringLiteral("Nila Rahman"));
    ASSERT_EQ(page.albums.size(), 2);
    EXPECT_EQ(page.albums[0].contentID, QStringLiteral("5101"));
}

TEST_F(ArtistDetailsVMTest, AnArtistWithoutANameOrIdSkipsThoseLoadsAndGoesOn) {
    ArtistDataModel unnamed;
    ArtistDetailsVM vm(&page, unnamed);
    vm.fetchArtistDetails();
    ASSERT_TRUE(waitUntilSettled());
    // With an empty name and id, songs is still asked with an empty id and albums is asked.
    // Biography and banner are never requested, and each reports its failure callback so the chain
    // moves on.
    EXPECT_EQ(loadsAsked(), (QStringList{kSongsPath, kAlbumsPath}));
    EXPECT_EQ(onlyRequestTo(kSongsPath).target, "/api/v5/Artist/GetArtistContent?id=");
    EXPECT_TRUE(page.events.contains(QStringLiteral("no biography")));
    EXPECT_TRUE(page.events.contains(QStringLiteral("no banner")));
}

TEST_F(ArtistDetailsVMTest, FailedLoadsAreToldAndTheChainGoesOn) {
    provider.script("GET", kSongsPath, stub::Reply::json(500, R"({"message":"down"})"));
    provider.script("GET", kBioPath, stub::Reply::json(500, R"({"message":"down"})"));
    provider.script("GET", kAlbumsPath, stub::Reply::json(500, R"({"message":"down"})"));
    ArtistDetailsVM vm(&page, nila());
    vm.fetchArtistDetails();
    ASSERT_TRUE(waitUntilSettled());
    // Traced: songs answers 500, giving "failed" and no "marks", so the tunes check is never
    // asked. Biography 500 gives "no biography". Banner is unscripted and loads normally. Albums
    // 500 gives the last "failed".
    EXPECT_EQ(page.events, (QStringList{"failed", "no biography", "banner", "failed"}));
    EXPECT_TRUE(provider.requestsTo(kTunesPath).empty());
}

// A page that switched artist drops the view model it had: what that one
// asked answers no one, and it asks nothing more.
TEST_F(ArtistDetailsVMTest, AViewModelThatIsGoneAsksAndTellsNothingMore) {
    stub::Gate songs = provider.hold("GET", kSongsPath);
    auto vm = std::make_unique<ArtistDetailsVM>(&page, nila());
    vm->fetchArtistDetails();
    ASSERT_TRUE(waitUntil([&] { return !provider.requestsTo(kSongsPath).empty(); }));
    // The view model is destroyed while the songs answer is held. After release, that answer
    // reaches no callback and no biography request follows.
    vm.reset();
    songs.release();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_TRUE(page.events.isEmpty());
    EXPECT_EQ(loadsAsked(), QStringList{kSongsPath});
}

TEST_F(ArtistDetailsVMTest, FollowingTwiceAddsThenRemovesTheArtistAsAnArtist) {
    ArtistDetailsVM vm(&page, nila());
    // toggleFavourite returns the new state: true after adding and false after removing. Adding
    // stores the artist with type "A" and posts it; removing sends a DELETE.
    EXPECT_TRUE(vm.toggleFavourite());
    ASSERT_TRUE(waitUntilSettled());
    const auto stored = DatabaseHandler{viewContext()}.getFavByContentId(QStringLiteral("3101"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->contentType, QStringLiteral("A"));
    EXPECT_EQ(stored->title, QStringLiteral("Nila Rahman"));
    EXPECT_FALSE(vm.toggleFavourite());
    ASSERT_TRUE(waitUntilSettled());
    const auto sent = provider.requestsTo(kFavouritePath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_NE(sent[0].body.find(R"("ContentType":"A")"), std::string::npos);
    EXPECT_EQ(sent[1].method, "DELETE");
}

}  // namespace
}  // namespace varnoli::test
