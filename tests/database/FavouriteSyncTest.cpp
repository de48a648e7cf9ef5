/*
 * Tests fetchAllFavourite, which copies the server's favourites into the local store. It fetches
 * five content types one after another and stores each item not already present. It sets the
 * fetch-favourite flag only when every fetch and write succeeded, so a failed run is completed by
 * the next one, and a set flag stops any further fetching. It also runs on sign-in. store() wraps
 * the library's own view context in a handler. sync() starts one run and waits until another
 * "Favourite Artist" line is logged, which marks the last of the five types whatever the outcome.
 * fetchedTargets lists the fetch targets that reached the stub.
 */
#include "entry/FavouriteSync.h"

#include <varnoli/VarnoliZR.h>

#include "api/Favourite.h"
#include "core/AppData.h"
#include "platform/LibraryPaths.h"

#include "Fixtures.h"
#include "ProviderTest.h"
#include "RecordingHostNotifier.h"
#include "StoreTestSupport.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <QRegularExpression>

namespace varnoli {
namespace {

using test::contentIDs;

constexpr const char* kFetchPath = "/api/v5/Favourite/GetFavourite";

// The sync on the library's own store, against the stub provider, whose
// favourites start as the fixture's three songs.
class FavouriteSyncTest : public test::ProviderTest {
protected:
    void SetUp() override {
        test::ProviderTest::SetUp();
        AppData::shared().setLoginToken("session-token");
    }

    static DatabaseHandler store() { return DatabaseHandler{viewContext()}; }

    // Runs one sync to its end, whatever its outcome.
    void sync() {
        // The count is taken before starting, so a line left by an earlier run does not end the
        // wait.
        const qsizetype finishedBefore = finishedRuns();
        fetchAllFavourite();
        ASSERT_TRUE(test::waitUntil([&] { return finishedRuns() > finishedBefore; }));
    }
    qsizetype finishedRuns() const { return logs.lines().filter("] Favourite Artist ➜").size(); }

    std::vector<std::string> fetchedTargets() const {
        std::vector<std::string> targets;
        for (const stub::RecordedRequest& request : provider.requestsTo(kFetchPath)) {
            targets.push_back(request.target);
        }
        return targets;
    }

    test::LogCapture logs;
};

TEST_F(FavouriteSyncTest, FetchesTheFiveTypesOneAfterAnotherAndStoresEveryNewItem) {
    // Adding 3101 as an artist on the stub gives the "A" fetch one item to bring back.
    APIServiceCore::Favourite::addOrDeleteFavorite("3101", "A", "POST");
    ASSERT_TRUE(
        test::waitUntil([&] { return !logs.lines().filter("Favourite changed: HTTP 200").isEmpty(); }));
    // 73001 is stored locally first, so the sync meets an item it already has.
    store().addToFavourite(test::song("73001"));
    provider.script("GET", kFetchPath,
                    stub::Reply::json(200, std::string(stub::fixture("FavouriteFetchResponse.json"))), 1);
    // The gate holds the stub's replies to fetches until release, which shows whether the next
    // type waits for this reply.
    stub::Gate fetches = provider.hold("GET", kFetchPath);

    fetchAllFavourite();
    ASSERT_TRUE(test::waitUntilSettled(fetches));
    EXPECT_EQ(fetchedTargets(), std::vector<std::string>{"/api/v5/Favourite/GetFavourite?type=S"})
        << "the next type waits for this reply";
    // While the first reply is held, the flag stays unset and nothing new is stored.
    EXPECT_FALSE(AppData::shared().isFetchFavourite());
    EXPECT_EQ(contentIDs(store().getAllFav()), QStringList{"73001"});

    fetches.release();
    ASSERT_TRUE(test::waitUntil([] { return AppData::shared().isFetchFavourite(); }));

    EXPECT_EQ(fetchedTargets(),
              (std::vector<std::string>{
                  "/api/v5/Favourite/GetFavourite?type=S", "/api/v5/Favourite/GetFavourite?type=V",
                  "/api/v5/Favourite/GetFavourite?type=PD", "/api/v5/Favourite/GetFavourite?type=R",
                  "/api/v5/Favourite/GetFavourite?type=A"}));
    // The five log lines are one per type, the last being the Artist line that sync() waits for.
    EXPECT_EQ(logs.lines().filter(QRegularExpression("] Favourite \\w+ ➜")).size(), 5);
    EXPECT_TRUE(test::logged(logs, LogLevel::info, "all ready add")) << "73001 was stored before";

    // The local 73001 comes first, then the new songs from the reply, then the artist. 73001 from
    // the reply is not stored twice.
    EXPECT_EQ(contentIDs(store().getAllFav()), (QStringList{"73001", "71001", "74002", "3101"}));
    EXPECT_EQ(contentIDs(store().getFavByContentType("A")), QStringList{"3101"});
    const std::optional<Favourite> synced = store().getFavByContentId("71001");
    ASSERT_TRUE(synced.has_value());
    // The reply carries a track type, but the synced record keeps none.
    EXPECT_EQ(synced->trackType, std::nullopt) << "the reply's track type is not carried";
    EXPECT_EQ(synced->artistName, "Nila Rahman") << "taken from the reply's artist";
    EXPECT_EQ(synced->playURL, "music/5101/71001-rain-on-tin-roofs.mp3");
}

TEST_F(FavouriteSyncTest, AFailedFetchLeavesTheFlagUnsetSoTheNextRunCompletesTheCopy) {
    stub::Reply dropped = stub::Reply::json(200, R"({"status":"200"})");
    dropped.fault = stub::Reply::Fault::DropMidBody;
    // Only the first fetch, for songs, is cut mid-body. The other four types are still requested
    // and come back empty.
    provider.script("GET", kFetchPath, dropped, 1);
    sync();
    EXPECT_EQ(provider.requestsTo(kFetchPath).size(), 5u) << "a failed type does not stop the others";
    EXPECT_EQ(test::countLogged(logs, LogLevel::alert), 1);
    EXPECT_FALSE(AppData::shared().isFetchFavourite());
    // The flag stays unset, so the second sync below fetches again and stores the fixture's three
    // songs.
    EXPECT_EQ(contentIDs(store().getAllFav()), QStringList());

    sync();
    EXPECT_TRUE(AppData::shared().isFetchFavourite());
    EXPECT_EQ(contentIDs(store().getAllFav()), (QStringList{"71001", "73001", "74002"}));
}

TEST_F(FavouriteSyncTest, AFailedWriteLeavesTheFlagUnsetAndTheItemsPending) {
    // Loading the container first makes the store file exist before the second connection opens
    // it.
    ASSERT_TRUE(CoreDataManager::shared().persistentContainer().has_value());
    test::StoreFileAccess other(platform::LibraryPaths::storeFile());
    other.refuseWrites(Entity::favourite);
    sync();
    EXPECT_FALSE(AppData::shared().isFetchFavourite());
    EXPECT_EQ(test::countLogged(logs, LogLevel::alert), 1);
    // With favourite writes refused, no row from this run reaches the table.
    EXPECT_TRUE(other.column("SELECT contentID FROM Favourite").isEmpty());

    other.allowWrites(Entity::favourite);
    sync();
    EXPECT_TRUE(AppData::shared().isFetchFavourite());
    // Ordering by id shows the rows in the order they were written.
    EXPECT_EQ(other.column("SELECT contentID FROM Favourite ORDER BY id"),
              (QStringList{"71001", "73001", "74002"}));
}

TEST_F(FavouriteSyncTest, OnceCopiedNothingIsFetchedAgain) {
    // With the flag already set, a run sends no request at all.
    AppData::shared().setIsFetchFavourite(true);
    fetchAllFavourite();
    ASSERT_TRUE(test::waitUntilSettled());
    EXPECT_TRUE(provider.requests().empty());
}

TEST_F(FavouriteSyncTest, SignInFillsTheStoreFromTheServerOnce) {
    // Clearing the settings removes the sign-in and the flag. initialize then signs in with the
    // host token, reports to the host, and starts the sync with the new login token.
    test::clearSettings();
    const auto host = std::make_shared<test::RecordingHostNotifier>();
    VarnoliZR::shared().initialize("host-token", host);
    ASSERT_TRUE(test::waitUntil([] { return AppData::shared().isFetchFavourite(); }));
    EXPECT_EQ(host->calls, QStringList{"tokenStatus(true, nil)"});
    EXPECT_EQ(contentIDs(store().getAllFav()), (QStringList{"71001", "73001", "74002"}));
    const auto requests = provider.requestsTo(kFetchPath);
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + AppData::shared().loginToken()->toStdString());

    // A second initialize reports to the host again but fetches nothing, since the flag is already
    // set.
    VarnoliZR::shared().initialize("host-token", host);
    ASSERT_TRUE(test::waitUntil([&] { return host->calls.size() == 2; }));
    ASSERT_TRUE(test::waitUntilSettled());
    EXPECT_EQ(provider.requestsTo(kFetchPath).size(), 5u);
}

}  // namespace
}  // namespace varnoli
