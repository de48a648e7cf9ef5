/*
 * Tests favourites in the store through the handler: every stored text survives a restart, an
 * identifier holds one favourite whatever its type, and lists filter by content type.
 * FavouriteStoreTest adds nothing to StoreTest. Each test writes, calls reopen() and reads back.
 */
#include "StoreTestSupport.h"

namespace varnoli {
namespace {

using test::contentIDs;
using test::StoreTest;

class FavouriteStoreTest : public StoreTest {};

TEST_F(FavouriteStoreTest, AddedItemsKeepTheirFourteenTextsAcrossARestart) {
    EXPECT_EQ(contentIDs(handler().getAllFav()), QStringList())
        << "an empty store lists nothing, not a failure";

    SongDataModel track = test::song("71001");
    track.albumID = "5101";
    track.albumName = "Monsoon Letters";
    track.artistID = "3101";
    track.artistname = "Nila Rahman";
    track.playListID = "6101";
    track.playListName = "Rainy Day Acoustic";
    track.playListImage = "https://cdn.example/6101.jpg";
    track.trackType = "NA";
    track.podcastShowCode = "SHOW1";
    track.isRBT = true;
    VideoDataModel clip = test::video("81001");
    clip.artist = "Shown Artist";
    handler().addToFavourite(track);
    handler().addToFavourite(clip);
    reopen();

    const std::optional<Favourite> stored = handler().getFavByContentId("71001");
    ASSERT_TRUE(stored.has_value());
    // Comparing the ContentAttributes slice with fromContent(track) checks every stored text in
    // one go.
    EXPECT_EQ(static_cast<const ContentAttributes&>(*stored), ContentAttributes::fromContent(track));
    EXPECT_EQ(stored->artistName, "Nila Rahman");
    EXPECT_EQ(stored->playlistImage, "https://cdn.example/6101.jpg");

    const QList<SongDataModel> all = handler().getAllFav().value();
    ASSERT_EQ(contentIDs(all), (QStringList{"71001", "81001"}));
    EXPECT_EQ(all[0].podcastShowCode, QString()) << "not stored";
    EXPECT_FALSE(all[0].isRBT);
    // The video's artist field is not used. With artistname unset, the stored name is absent.
    EXPECT_EQ(all[1].artistname, std::nullopt) << "a video's name comes from artistname, not artist";
    EXPECT_EQ(all[1].contentType, "V");
}

TEST_F(FavouriteStoreTest, AnIdentifierIsOneFavouriteWhateverItsType) {
    handler().addToFavourite(test::song("42", "S"));
    handler().addToFavourite(test::song("42", "A"));
    // Adding the same id with type "A" is refused and only logged.
    EXPECT_TRUE(test::logged(logs, LogLevel::info, "all ready add"));
    reopen();
    const QList<SongDataModel> all = handler().getAllFav().value();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].contentType, "S") << "the stored record is not updated";

    const qsizetype linesBefore = logs.lines().size();
    handler().removeFavourite("missing");
    // Removing an id that is not stored changes nothing and writes no log line.
    EXPECT_EQ(logs.lines().size(), linesBefore) << "removing what is not stored logs nothing";
    handler().removeFavourite("42");
    reopen();
    EXPECT_EQ(contentIDs(handler().getAllFav()), QStringList());
    EXPECT_EQ(handler().getFavByContentId("42"), std::nullopt);
}

TEST_F(FavouriteStoreTest, ListsByContentTypeMatchPodcastCodesByPrefixAndOthersExactly) {
    for (const QString type : {"S", "V", "PD", "PD123", "pd7", "A", "X"}) {
        handler().addToFavourite(test::song(type, type));  // each id is its type
    }
    // Each case pairs a requested type with the ids expected back. "PD" matches "PD" and "PD123"
    // but not "pd7", so the prefix match keeps case. "S" finds only "S" and "s" finds nothing, so
    // other types match exactly.
    const QList<std::pair<QString, QStringList>> cases{
        {"PD", {"PD", "PD123"}},
        {"PD123", {"PD123"}},
        {"pd", {"pd7"}},
        {"S", {"S"}},
        {"s", {}},
        {"X", {"X"}},
        {"V", {"V"}},
    };
    for (const auto& [type, expected] : cases) {
        EXPECT_EQ(contentIDs(handler().getFavByContentType(type)), expected) << type.toStdString();
    }
}

}  // namespace
}  // namespace varnoli
