/*
 * Tests the playlist requests. Playlist content is read with the client header alone and its own
 * failure text. The user's playlists are read with the current bearer token, and create, add,
 * remove and delete change them. The table feeds the shared `CatalogueApiTest` helpers.
 * `playlistsNow`, `songsByPlaylist` and `idOf` read the user's playlists back from the stub, so
 * tests can check the state left behind by a series of changes. Adding and removing share one path
 * and one body, and differ only in the HTTP method.
 */
#include "api/PlaylistService.h"

#include "core/AppData.h"

#include "CatalogueApiTest.h"
#include "WaitUntilSettled.h"

namespace varnoli {
namespace {

using test::Call;
using test::Headers;
using test::recordInto;
using Playlists = APIServiceCore::PlaylistService;

// Shared by `add` (POST) and `remove` (DELETE).
constexpr const char* kContentChange = "/api/v5/Playlist/PostUserplayListContent";

class PlaylistTest : public test::CatalogueApiTest {
protected:
    static Call userPlaylists() {
        return {"user playlists",
                [](auto outcome) { Playlists::getUserPlaylists(recordInto(outcome)); },
                "GET",
                "/api/v5/Playlist/Userplaylist",
                {},
                Headers::BearerAndClient};
    }

    // No body is set here; only the table row in `allCalls` sets the expected body, because the
    // other tests never compare bodies.
    static Call create(const QString& name) {
        return {"create", [name](auto outcome) { Playlists::createUserPlaylist(name, recordInto(outcome)); },
                "POST", "/api/v5/Playlist/PostUserplayList"};
    }

    static Call add(const QString& playlist, const QString& song) {
        return {"add",
                [=](auto outcome) { Playlists::addContentToPlaylist(playlist, song, recordInto(outcome)); },
                "POST", kContentChange};
    }

    static Call remove(const QString& playlist, const QString& song) {
        return {
            "remove",
            [=](auto outcome) { Playlists::removeContentFromPlaylist(playlist, song, recordInto(outcome)); },
            "DELETE", kContentChange};
    }

    static Call erase(const QString& playlist) {
        return {"delete", [=](auto outcome) { Playlists::deleteUserPlaylist(playlist, recordInto(outcome)); },
                "DELETE", "/api/v5/Playlist/DeleteUserplayList?id=" + playlist.toStdString()};
    }

    static std::vector<Call> allCalls() {
        // The quotes in the name check JSON escaping: the body must read `{"name":"Evening
        // \"Walk\""}` exactly.
        Call creating = create(QStringLiteral("Evening \"Walk\""));
        creating.body = R"({"name":"Evening \"Walk\""})";
        Call adding = add(QStringLiteral("8802"), QStringLiteral("71001"));
        Call removing = remove(QStringLiteral("8802"), QStringLiteral("71001"));
        // Adding and removing differ only in the method.
        adding.body = removing.body = R"({"contentId":"71001","playlistId":"8802"})";
        return {
            {"content",
             [](auto o) { Playlists::getPlaylistContent(QStringLiteral("6101"), recordInto(o)); },
             "GET",
             "/api/v5/Playlist/GetPlaylistContentById?id=6101",
             {},
             Headers::ClientOnly,
             QStringLiteral("url make failed")},
            {"content v2",
             [](auto o) { Playlists::getPlaylistContentV2(QStringLiteral("6201"), recordInto(o)); },
             "GET",
             "/api/v5/playlist/GetPlaylistContentByIdV2?id=6201",
             {},
             Headers::ClientOnly,
             QStringLiteral("url make failed")},
            userPlaylists(),
            creating,
            adding,
            removing,
            erase(QStringLiteral("8801")),
        };
    }

    // Yields an empty list both when the request fails and when the reply has no `data`, so
    // callers cannot tell the two apart.
    static QList<UserPlaylistModel> playlistsNow() {
        const auto reply =
            test::replyOf<UserPlaylistResponse>([](auto done) { Playlists::getUserPlaylists(done); });
        return reply ? reply->data.value_or(QList<UserPlaylistModel>()) : QList<UserPlaylistModel>();
    }

    // The user's playlists by name, each with its songs' ids.
    std::map<QString, QStringList> songsByPlaylist() {
        // Keyed by name: playlists with the same name merge their songs into one list, and an
        // unnamed playlist files under the empty string.
        std::map<QString, QStringList> playlists;
        for (const UserPlaylistModel& playlist : playlistsNow()) {
            QStringList& songs = playlists[playlist.name.value_or(QString())];
            for (const UserPlaylistSongModel& song : playlist.data.value_or(QList<UserPlaylistSongModel>())) {
                songs << song.contentID.value_or(QString());
            }
        }
        return playlists;
    }

    // Returns the first playlist with that name, or nothing when none matches or the list request
    // fails.
    std::optional<QString> idOf(const QString& name) {
        for (const UserPlaylistModel& playlist : playlistsNow()) {
            if (playlist.name == name) {
                return playlist.id;
            }
        }
        return std::nullopt;
    }
};

TEST_F(PlaylistTest, EachRequestSendsItsPathHeadersAndBodyAndDecodesTheCatalogueReply) {
    expectEachSendsAndDecodes(allCalls());
}

// Changing the token between calls must change the header, so the token is read at each call, not
// when the library starts.
TEST_F(PlaylistTest, TheUserPlaylistListSendsTheTokenStoredAtEachCall) {
    for (const char* token : {"first", "second"}) {
        AppData::shared().setLoginToken(QString::fromLatin1(token));
        provider.clearRequests();
        run(userPlaylists());
        EXPECT_EQ(onlyRequestTo("/api/v5/Playlist/Userplaylist").header("Authorization"),
                  "Bearer " + std::string(token));
    }
}

TEST_F(PlaylistTest, AChangeHandsOnASuccessfulRepliesStatusOrElseItsMessage) {
    // An error prefers `Message` and falls back to `Status`. A 2xx reply hands on its `Status` as
    // the reply. A 200 with neither field completes once with nothing at all.
    const struct {
        int status;
        const char* body;
        int calls;
        std::optional<QString> statusText;
        std::optional<QString> error;
    } cases[] = {
        {200, R"({"Status":"200","Message":"Playlist created"})", 1, QStringLiteral("200"), std::nullopt},
        // A refusal is a failure even when it carries a status text.
        {500, R"({"Status":"Server busy"})", 1, std::nullopt, QStringLiteral("Server busy")},
        {409, R"({"Status":"409","Message":"Name taken"})", 1, std::nullopt, QStringLiteral("Name taken")},
        {409, R"({"Message":"Name taken"})", 1, std::nullopt, QStringLiteral("Name taken")},
        // Qt files a 400 under protocol errors; it is still a reply.
        {400, R"({"Message":"Bad name"})", 1, std::nullopt, QStringLiteral("Bad name")},
        // Neither still ends the wait, with nothing to tell.
        {200, "{}", 1, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        provider.script("POST", "/api/v5/Playlist/PostUserplayList", stub::Reply::json(c.status, c.body), 1);
        auto outcome = std::make_shared<test::Outcome>();
        // Started directly rather than through `run`, because `run` waits only for `calls > 0`.
        // `waitUntilSettled` also lets a second, unwanted completion show up in `calls`.
        create(QStringLiteral("Mix")).start(outcome);
        ASSERT_TRUE(test::waitUntilSettled()) << c.body;
        EXPECT_EQ(outcome->calls, c.calls) << c.body;
        EXPECT_EQ(outcome->reply, c.statusText.has_value()) << c.body;
        EXPECT_EQ(outcome->error, c.error) << c.body;
    }
}

TEST_F(PlaylistTest, TheUsersPlaylistsKeepEveryChange) {
    // Maps a call to "ok" on a reply, or to its error text, or to "?" when the call reported
    // neither.
    const auto statusOf = [this](const Call& call) {
        const auto outcome = run(call);
        return outcome->reply ? QStringLiteral("ok") : outcome->error.value_or(QStringLiteral("?"));
    };
    EXPECT_EQ(statusOf(create(QStringLiteral("Evening Walk"))), QStringLiteral("ok"));
    const std::optional<QString> walk = idOf(QStringLiteral("Evening Walk"));
    ASSERT_TRUE(walk.has_value());

    EXPECT_EQ(statusOf(add(*walk, QStringLiteral("73001"))), QStringLiteral("ok"));
    EXPECT_EQ(statusOf(add(*walk, QStringLiteral("71002"))), QStringLiteral("ok"));
    // The stub refuses a duplicate song with a message, and the playlist keeps a single copy.
    EXPECT_EQ(statusOf(add(*walk, QStringLiteral("73001"))),
              QStringLiteral("The song is already in this playlist"));
    EXPECT_EQ(statusOf(remove(*walk, QStringLiteral("73001"))), QStringLiteral("ok"));
    EXPECT_EQ(statusOf(erase(QStringLiteral("8801"))), QStringLiteral("ok"));
    // Deleting the same id twice shows the first delete really removed the playlist.
    EXPECT_EQ(statusOf(erase(QStringLiteral("8801"))), QStringLiteral("Playlist not found"));
    EXPECT_EQ(statusOf(create(QString())), QStringLiteral("A playlist needs a name"));

    // The test never creates "Focus", so it comes from the stub's own data. The map must hold
    // exactly these two playlists and these songs.
    const std::map<QString, QStringList> expected{
        {QStringLiteral("Focus"), {}},
        {QStringLiteral("Evening Walk"), {QStringLiteral("71002")}},
    };
    EXPECT_EQ(songsByPlaylist(), expected);
}

TEST_F(PlaylistTest, AnUnmakeableUrlSendsNothingAndAnswersAsEachRequestSays) {
    breakApiBaseUrl();
    expectEachHandlesUnmakeableUrl(allCalls());
}

TEST_F(PlaylistTest, TransportFailuresReachTheCaller) {
    expectEachReportsTransportFailure(allCalls());
}

TEST_F(PlaylistTest, BodiesThatAreNotTheReplyReachTheCallerAsErrors) {
    for (const char* body : {"", "not json", "[]"}) {
        expectEachReportsUndecodableBody(allCalls(), body);
    }
}

}  // namespace
}  // namespace varnoli
