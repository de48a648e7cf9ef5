// The context and the SQLite file under it: pending changes, one-transaction
// saves, predicates, schema and failures, on a real file.
#include "StoreTestSupport.h"

#include <QDir>
#include <QFile>

namespace varnoli {
namespace {

using test::StoreFileAccess;
using test::StoreTest;

// The type defaults to "S". Passing std::nullopt stores a record with no type at all.
ContentAttributes attributes(const QString& contentID,
                             std::optional<QString> contentType = QStringLiteral("S")) {
    ContentAttributes made;
    made.contentID = contentID;
    made.contentType = std::move(contentType);
    return made;
}

template <class Record>
QStringList fetchedIDs(const ManagedObjectContext& context, const FetchRequest& request = {}) {
    const auto records = context.fetch<Record>(request);
    EXPECT_TRUE(records.has_value()) << (records ? std::string() : records.error().toStdString());
    QStringList ids;
    for (const Record& record : records.value_or(QList<Record>())) {
        ids << record.contentID.value_or(QStringLiteral("<none>"));
    }
    return ids;
}

class StoreContextTest : public StoreTest {};

TEST_F(StoreContextTest, PendingChangesAreSeenAtOnceAndKeptOnlyOnceSaved) {
    // Pending inserts are visible to fetch before any save, and only in their own entity.
    context().insert<Favourite>(attributes("1"));
    context().insert<Favourite>(attributes("2"));
    context().insert<SongDownload>(attributes("3"));
    EXPECT_EQ(fetchedIDs<Favourite>(context()), (QStringList{"1", "2"}));
    EXPECT_TRUE(fetchedIDs<WatchLater>(context()).isEmpty());

    // Deleting a pending insert just drops it.
    context().deleteObject(context().fetch<Favourite>()->at(1));
    // reopen() drops the unsaved context, so even the kept pending insert "1" is gone.
    reopen();
    EXPECT_TRUE(fetchedIDs<Favourite>(context()).isEmpty()) << "nothing was saved";

    context().insert<Favourite>(attributes("1"));
    context().insert<Favourite>(attributes("2"));
    ASSERT_TRUE(context().save());
    EXPECT_FALSE(context().hasChanges());

    // The deletion of saved "1" and the pending insert "4" are both visible at once, and both
    // vanish on restart because neither was saved.
    context().deleteObject(context().fetch<Favourite>()->at(0));
    context().insert<Favourite>(attributes("4"));
    EXPECT_EQ(fetchedIDs<Favourite>(context()), (QStringList{"2", "4"}));
    reopen();
    EXPECT_EQ(fetchedIDs<Favourite>(context()), (QStringList{"1", "2"})) << "the deletion was never saved";

    context().deleteObject(context().fetch<Favourite>()->at(0));
    ASSERT_TRUE(context().save());
    reopen();
    EXPECT_EQ(fetchedIDs<Favourite>(context()), QStringList{"2"});
}

TEST_F(StoreContextTest, AbsentAndEmptyTextsStayApartAcrossARestart) {
    ContentAttributes full;
    // The member pointer in each column entry fills every attribute with a text naming that
    // column, so a swapped column would show up in the comparison.
    for (const AttributeColumn& column : attributeColumns) {
        full.*column.member = QStringLiteral("value of ") + QString::fromLatin1(column.name);
    }
    ContentAttributes sparse = attributes("9", std::nullopt);
    // A null QString and an empty literal are both present-but-empty. Only fields left unset are
    // absent after the restart.
    sparse.image = QString();
    sparse.title = QStringLiteral("");
    context().insert<WatchLater>(full);
    context().insert<WatchLater>(sparse);
    ASSERT_TRUE(context().save());
    reopen();

    const QList<WatchLater> stored = context().fetch<WatchLater>().value();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(static_cast<const ContentAttributes&>(stored[0]), full);
    EXPECT_EQ(static_cast<const ContentAttributes&>(stored[1]), sparse);
    EXPECT_TRUE(stored[1].image.has_value()) << "an empty text is not an absent one";
    EXPECT_FALSE(stored[1].albumID.has_value());
}

TEST_F(StoreContextTest, TextsBeyondAsciiComeBackWhole) {
    // The id and texts include non-ASCII letters, characters outside the Basic Multilingual Plane,
    // a no-break space and a line separator, all of which must round-trip exactly.
    ContentAttributes item = attributes(QStringLiteral("Grüße"));
    item.title = QStringLiteral("東京 \U0001F600 at the end \U0001F3B5");
    item.artistName = QStringLiteral("a\u00A0b\u2028c");
    context().insert<Favourite>(item);
    ASSERT_TRUE(context().save());
    reopen();

    const QList<Favourite> stored = context().fetch<Favourite>().value();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(static_cast<const ContentAttributes&>(stored[0]), item);
}

struct PredicateCase {
    const char* name;
    Predicate predicate;
    QStringList expected;
};

// Content ids are named after their types; "none" has no type at all.
const QStringList kTypes{"S", "s", "V", "PD", "PD12", "pd3", "XPD", "Ś", "ś", ""};

// Each record's id equals its type, plus "none" with no type. Case folding covers "Ś" and "ś".
// "PD" excludes "pd3" and "XPD". The empty prefix matches every typed record but not "none". "%"
// matches nothing, so it is taken literally.
TEST_F(StoreContextTest, PredicatesGiveTheSameAnswerForPendingAndStoredObjects) {
    using P = Predicate;
    const auto type = &ContentAttributes::contentType;
    const QList<PredicateCase> cases{
        {"equals is exact", P::equals(type, "S"), {"S"}},
        {"equals an empty text", P::equals(type, ""), {""}},
        {"equals ignoring case folds letters", P::equalsIgnoringCase(type, "S"), {"S", "s"}},
        {"equals ignoring case beyond ASCII", P::equalsIgnoringCase(type, "Ś"), {"Ś", "ś"}},
        {"begins with keeps case", P::beginsWith(type, "PD"), {"PD", "PD12"}},
        {"begins with the whole text", P::beginsWith(type, "PD12"), {"PD12"}},
        {"begins with nothing", P::beginsWith(type, ""), kTypes},
        {"no wildcards", P::beginsWith(type, "%"), {}},
    };
    for (const QString& contentType : kTypes) {
        context().insert<SongDownload>(attributes(contentType, contentType));
    }
    context().insert<SongDownload>(attributes("none", std::nullopt));

    // The first pass checks the cases against pending inserts, then saves and reopens. The second
    // pass repeats them against rows read from the file.
    for (const char* state : {"pending", "stored"}) {
        for (const PredicateCase& testCase : cases) {
            EXPECT_EQ(fetchedIDs<SongDownload>(context(), {.predicate = testCase.predicate}),
                      testCase.expected)
                << testCase.name << " (" << state << ")";
        }
        ASSERT_TRUE(context().save());
        reopen();
    }
    // A limit of 2 returns the first two records in insertion order.
    EXPECT_EQ(fetchedIDs<SongDownload>(context(), {.fetchLimit = 2}), (QStringList{"S", "s"}));
}

TEST_F(StoreContextTest, AFailedSaveWritesNothingAndLeavesEverythingPendingForTheNextSave) {
    context().insert<Favourite>(attributes("kept"));
    context().insert<Favourite>(attributes("removed"));
    ASSERT_TRUE(context().save());

    StoreFileAccess other(storeFile());
    other.refuseWrites(Entity::songDownload);
    // Index 1 is "removed". Its deletion is saved in the same transaction as the refused download.
    context().deleteObject(context().fetch<Favourite>()->at(1));
    context().insert<Favourite>(attributes("added"));
    context().insert<SongDownload>(attributes("download"));

    const auto failed = context().save();
    ASSERT_FALSE(failed.has_value());
    // The error text comes from the refused write, not from a generic failure.
    EXPECT_TRUE(failed.error().contains(QLatin1String("refused"))) << failed.error().toStdString();
    EXPECT_EQ(other.column("SELECT contentID FROM Favourite ORDER BY id"), (QStringList{"kept", "removed"}))
        << "the favourite changes were rolled back with the refused download";
    EXPECT_TRUE(context().hasChanges());
    // After the failed save, the pending deletion and insert still show, ready for the next save.
    EXPECT_EQ(fetchedIDs<Favourite>(context()), (QStringList{"kept", "added"}));

    other.allowWrites(Entity::songDownload);
    ASSERT_TRUE(context().save());
    reopen();
    EXPECT_EQ(fetchedIDs<Favourite>(context()), (QStringList{"kept", "added"}));
    EXPECT_EQ(fetchedIDs<SongDownload>(context()), QStringList{"download"});
}

TEST_F(StoreContextTest, TheFileKeepsAWriteAheadLogAndItsSchemaVersion) {
    ASSERT_TRUE(manager->persistentContainer().has_value());
    StoreFileAccess other(storeFile());
    // A separate connection reads the file's journal mode and schema version as stored.
    EXPECT_EQ(other.column("PRAGMA journal_mode"), QStringList{"wal"});
    EXPECT_EQ(other.column("SELECT version FROM SchemaVersion"), QStringList{"1"});
    EXPECT_TRUE(test::logged(logs, LogLevel::info, "persistentContainer Load"));

    // Raising the stored version to 2 makes the next load refuse the file and log the schema
    // number.
    other.exec("UPDATE SchemaVersion SET version = 2");
    reopen();
    EXPECT_FALSE(manager->persistentContainer().has_value()) << "a newer schema is not read as this one";
    EXPECT_TRUE(
        test::logged(logs, LogLevel::alert,
                     "❌ Loading of store failed:The store was written by a newer version of the library "
                     "(schema 2)."));
}

TEST_F(StoreContextTest, AStoreThatCannotBeOpenedIsLoggedOnceAndEveryOperationFailsSoftly) {
    // There are three broken stores: a file of junk bytes, a folder at the store path, and a store
    // path inside a folder that does not exist.
    const QList<std::pair<const char*, std::function<void()>>> cases{
        {"not a database",
         [this] {
             QFile file(storeFile());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(4096, 'x'));
         }},
        {"a folder", [this] { ASSERT_TRUE(QDir().mkpath(storeFile())); }},
        {"in a missing folder", [this] { manager.emplace(folder.filePath("missing/store.sqlite")); }},
    };
    for (const auto& [name, breakStore] : cases) {
        SCOPED_TRACE(name);
        // The manager is dropped before the path is cleaned, so the next case starts from nothing
        // on disk.
        manager.reset();
        QFile::remove(storeFile());
        QDir(storeFile()).removeRecursively();
        manager.emplace(storeFile());
        breakStore();
        const qsizetype linesBefore = logs.lines().size();

        EXPECT_FALSE(handler().getAllFav().has_value());
        EXPECT_FALSE(handler().fetchAll().has_value());
        handler().addToFavourite(test::song("1"));
        handler().saveWatchLater(test::video("2"));
        handler().removeSong("3");
        // The operations fail without crashing, and the inserts made through the handler remain
        // pending in the context.
        EXPECT_TRUE(context().hasChanges()) << "the inserts stay pending";
        EXPECT_FALSE(context().save().has_value());
        EXPECT_FALSE(manager->destroyPersistentStores().has_value());

        const QStringList lines = logs.lines().mid(linesBefore);
        // The load failure is logged once across all these operations, not once per operation.
        EXPECT_EQ(lines.filter("Loading of store failed:").size(), 1) << lines.join('\n').toStdString();
    }
}

TEST_F(StoreContextTest, DestroyingTheStoresEmptiesEveryEntityAndLaterSavesAreKept) {
    context().insert<Favourite>(attributes("f"));
    context().insert<WatchLater>(attributes("w"));
    context().insert<SongDownload>(attributes("d"));
    ASSERT_TRUE(context().save());
    // The handle is taken before the stores are destroyed and used after them.
    const Favourite staleHandle = context().fetch<Favourite>()->at(0);
    context().insert<Favourite>(attributes("pending"));

    ASSERT_TRUE(manager->destroyPersistentStores().has_value());
    // Destroying also resets the live context, discarding the pending "pending" insert.
    EXPECT_FALSE(context().hasChanges()) << "the live context is reset";
    EXPECT_TRUE(fetchedIDs<Favourite>(context()).isEmpty());
    EXPECT_TRUE(fetchedIDs<WatchLater>(context()).isEmpty());
    EXPECT_TRUE(fetchedIDs<SongDownload>(context()).isEmpty());

    context().insert<Favourite>(attributes("after"));
    ASSERT_TRUE(context().save());
    // Deleting the stale handle after a new save must not remove "after", since a removed object's
    // id is never reused.
    context().deleteObject(staleHandle);
    ASSERT_TRUE(context().save());
    reopen();
    EXPECT_EQ(fetchedIDs<Favourite>(context()), QStringList{"after"})
        << "a removed object's id is never reused";
}

}  // namespace
}  // namespace varnoli
