// Store files written by earlier versions of the library, opened through
// today's stack: a checked-in file of schema version 1 keeps every row.
#include "StoreTestSupport.h"

#include <QDir>
#include <QFile>

namespace varnoli {
namespace {

using test::StoreFileAccess;
using test::StoreTest;

using A = ContentAttributes;

// Only the listed members are set, through pointers to members, and every other one stays nullopt.
// This is why {&A::image, ""} (present but empty) differs from leaving image out. For example,
// row({{&A::contentID, "606"}}) has contentID "606" and nothing else.
ContentAttributes row(std::initializer_list<std::pair<std::optional<QString> A::*, const char*>> texts) {
    ContentAttributes made;
    for (const auto& [member, text] : texts) {
        made.*member = QString::fromUtf8(text);
    }
    return made;
}

// The rows the version-1 file was written with, per entity in stored order.
// Its SongDownload table also had a third row (id 3), removed before the
// file was closed.
const QList<ContentAttributes> kFavourites{
    row({{&A::albumID, "201"},
         {&A::albumName, "Noches de Café"},
         {&A::artistID, "301"},
         {&A::contentID, "101"},
         {&A::contentType, "S"},
         {&A::duration, "245"},
         {&A::image, "https://cdn.example/art/101.jpg"},
         {&A::playlistID, "401"},
         {&A::playlistName, "Rock 'n' Roll \"Classics\""},
         {&A::playlistImage, "https://cdn.example/pl/401.png"},
         {&A::playURL, "music/101.mp3"},
         {&A::title, "It's a \"quoted\" title"},
         {&A::trackType, "A"},
         {&A::artistName, "Zoë & Björk"}}),
    row({{&A::contentID, "102"},
         {&A::contentType, "A"},
         {&A::duration, "0"},
         {&A::image, ""},
         {&A::title, "日本語のアルバム"}}),
    row({{&A::contentID, "'); DROP TABLE Favourite; --"},
         {&A::contentType, "PD"},
         {&A::title, "100% _wild_ \\ back\\slash"}}),
};

const QList<ContentAttributes> kWatchLater{
    row({{&A::artistID, "302"},
         {&A::contentID, "501"},
         {&A::contentType, "V"},
         {&A::duration, "312"},
         {&A::image, "https://cdn.example/v/501.jpg?w=300&h=200"},
         {&A::playURL, "video/501.m3u8"},
         {&A::title, "🎵 Live at the Arena 🎤"},
         {&A::artistName, "مرحبا بالعالم"}}),
    row({{&A::contentID, "502"},
         {&A::contentType, "V"},
         {&A::title, "Line one\nLine two\tand a tab"},
         {&A::trackType, ""}}),
};

const QList<ContentAttributes> kDownloads{
    row({{&A::albumID, "601"},
         {&A::albumName, "Season 2"},
         {&A::artistID, "602"},
         {&A::contentID, "603"},
         {&A::contentType, "PD"},
         {&A::duration, "3600"},
         {&A::image, "https://cdn.example/pd/603.jpg"},
         {&A::playlistID, ""},
         {&A::playlistName, ""},
         {&A::playlistImage, ""},
         {&A::playURL, "podcast/show/603.mp3"},
         {&A::title, "Episode #3: \"Why?\""},
         {&A::trackType, "P"},
         {&A::artistName, "Ŝtefan Ñuñez"}}),
    // A combining accent stays two code points.
    row({{&A::contentID, "604"},
         {&A::contentType, "S"},
         {&A::playURL, "music/604.mp3"},
         {&A::title, "Cafe\u0301 decomposed"}}),
};

// The ids in the file went up to 3 before that row was removed, so a new row must get an id above
// 3.
constexpr qint64 kRemovedDownloadID = 3;

// A failed fetch is reported and treated as an empty list. Each record is sliced to its
// ContentAttributes, so the comparison ignores record-only fields such as objectID.
template <class Record>
QList<ContentAttributes> storedAttributes(const ManagedObjectContext& context) {
    const auto records = context.fetch<Record>();
    EXPECT_TRUE(records.has_value()) << (records ? std::string() : records.error().toStdString());
    QList<ContentAttributes> attributes;
    for (const Record& record : records.value_or(QList<Record>())) {
        attributes << static_cast<const ContentAttributes&>(record);
    }
    return attributes;
}

// Tables and indexes of a store file, each with the statement that made it.
QStringList schemaOf(const QString& file) {
    // Sorting by name makes the listing independent of creation order. ifnull turns entries that
    // have no SQL text into an empty string, so both files list them the same way.
    return StoreFileAccess(file).column(
        "SELECT type || ' ' || name || ': ' || ifnull(sql, '') FROM sqlite_master ORDER BY name");
}

// Opens a copy of the checked-in version-1 file.
class StoreUpgradeTest : public StoreTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            QFile::copy(QDir(VARNOLI_FIXTURES_DIR).filePath("OfflineDatabase-v1.sqlite"), storeFile()));
        // A copy from a read-only checkout would be read-only too.
        QFile(storeFile()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // The manager built by the constructor was opened before the copy existed. Reopening makes
        // it open the copied version-1 file.
        reopen();
    }
};

TEST_F(StoreUpgradeTest, AVersionOneStoreOpensWithEveryRowIntact) {
    ASSERT_TRUE(manager->persistentContainer().has_value());
    EXPECT_EQ(storedAttributes<Favourite>(context()), kFavourites);
    EXPECT_EQ(storedAttributes<WatchLater>(context()), kWatchLater);
    EXPECT_EQ(storedAttributes<SongDownload>(context()), kDownloads);
    // The version row read straight from the file must equal today's schema version, so opening
    // the file also stamped it.
    EXPECT_EQ(StoreFileAccess(storeFile()).column("SELECT version FROM SchemaVersion"),
              QStringList{QString::number(PersistentStore::schemaVersion)});
}

TEST_F(StoreUpgradeTest, AnUpgradedStoreHasTheSchemaOfANewOne) {
    ASSERT_TRUE(manager->persistentContainer().has_value());
    const QString newFile = folder.filePath("new.sqlite");
    // The temporary manager creates a brand-new store at another path and is destroyed at the end
    // of the statement, before schemaOf reads the file.
    ASSERT_TRUE(CoreDataManager(newFile).persistentContainer().has_value());
    EXPECT_EQ(schemaOf(storeFile()), schemaOf(newFile));
}

TEST_F(StoreUpgradeTest, IdsRemovedBeforeTheUpgradeAreNotGivenAgain) {
    // Saving and then reopening makes the fetch read the new row back from the file, not from the
    // live context.
    context().insert<SongDownload>(row({{&A::contentID, "606"}, {&A::contentType, "S"}}));
    ASSERT_TRUE(context().save());
    reopen();
    const QList<SongDownload> stored = context().fetch<SongDownload>().value();
    // The two version-1 downloads plus the one just inserted, so 3 rows.
    ASSERT_EQ(stored.size(), kDownloads.size() + 1);
    // The new row comes last, and its id must exceed 3. A new id of 3 would reuse the one freed
    // before the upgrade.
    EXPECT_GT(stored.last().objectID, kRemovedDownloadID);
}

}  // namespace
}  // namespace varnoli
