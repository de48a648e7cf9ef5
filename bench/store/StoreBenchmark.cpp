// Writing 5,000 favourites the way the favourites sync does (every item in
// one transaction), beside a bare prepared insert of the same rows through
// the SQLite C API and beside one transaction per item, on store files the
// library set up, so the figures come from one run.
#include "PairedTimes.h"
#include "Summary.h"

#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace varnoli::bench {
namespace {

constexpr int kFavourites = 5000;

const QList<SongDataModel>& favourites() {
    static const QList<SongDataModel> items = [] {
        QList<SongDataModel> list;
        for (int index = 0; index < kFavourites; ++index) {
            const QString id = QString::number(70000 + index);
            SongDataModel item;
            item.contentID = id;
            item.contentType = index % 5 == 0 ? QStringLiteral("A") : QStringLiteral("S");
            item.title = QStringLiteral("Track %1 of the demo catalogue").arg(id);
            item.image = QStringLiteral("https://cdn.varnoli.example/images/<$size$>/track/%1.jpg").arg(id);
            item.duration = QString::number(180 + index % 120);
            item.playURL = QStringLiteral("music/%1/%2-demo-track.mp3").arg(5000 + index / 50).arg(id);
            item.albumID = QString::number(5000 + index / 50);
            item.albumName = QStringLiteral("Demo Album %1").arg(5000 + index / 50);
            item.artistID = QString::number(3000 + index % 40);
            item.artistname = QStringLiteral("Demo Artist %1").arg(3000 + index % 40);
            list.append(item);
        }
        return list;
    }();
    return items;
}

// The favourites as the store keeps them, for the bare insert.
const QList<ContentAttributes>& favouriteRows() {
    static const QList<ContentAttributes> rows = [] {
        QList<ContentAttributes> list;
        for (const SongDataModel& item : favourites()) {
            list.append(ContentAttributes::fromContent(item));
        }
        return list;
    }();
    return rows;
}

// New store files, each made by the library (schema, WAL journal).
class FreshStores {
public:
    // A stack over a new store file, opened.
    std::unique_ptr<CoreDataManager> openStack() {
        auto manager = std::make_unique<CoreDataManager>(nextFile());
        manager->viewContext();
        return manager;
    }

    // A new store file, closed again.
    QString makeFile() {
        const QString file = nextFile();
        CoreDataManager(file).viewContext();
        return file;
    }

private:
    QString nextFile() { return folder_.filePath(QStringLiteral("store-%1.sqlite").arg(++made_)); }

    QTemporaryDir folder_;
    int made_ = 0;
};

// A store file opened through the SQLite C API alone, with SQLite's own
// settings as the library leaves them.
class BareStore {
public:
    explicit BareStore(const QString& file) {
        if (sqlite3_open_v2(file.toUtf8().constData(), &database_, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(database_);
            database_ = nullptr;
        }
    }
    ~BareStore() { sqlite3_close(database_); }
    BareStore(const BareStore&) = delete;
    BareStore& operator=(const BareStore&) = delete;

    // The rows inserted with one prepared statement in one transaction, the
    // texts bound as they are held (UTF-16).
    bool insertFavourites(const QList<ContentAttributes>& rows) {
        if (database_ == nullptr ||
            sqlite3_exec(database_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
            return false;
        }
        sqlite3_stmt* insert = nullptr;
        const auto finalize = qScopeGuard([&] { sqlite3_finalize(insert); });
        if (sqlite3_prepare_v2(database_, insertStatement().constData(), -1, &insert, nullptr) != SQLITE_OK) {
            return false;
        }
        for (const ContentAttributes& row : rows) {
            for (std::size_t index = 0; index < attributeColumns.size(); ++index) {
                const std::optional<QString>& text = row.*attributeColumns[index].member;
                const int parameter = static_cast<int>(index) + 1;
                if (text) {
                    sqlite3_bind_text16(insert, parameter, text->constData(),
                                        static_cast<int>(text->size() * sizeof(QChar)), SQLITE_STATIC);
                } else {
                    sqlite3_bind_null(insert, parameter);
                }
            }
            if (sqlite3_step(insert) != SQLITE_DONE || sqlite3_reset(insert) != SQLITE_OK) {
                return false;
            }
        }
        return sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    static QByteArray insertStatement() {
        QByteArray columns;
        QByteArray placeholders;
        for (const AttributeColumn& column : attributeColumns) {
            columns += (columns.isEmpty() ? "" : ", ") + QByteArray(column.name);
            placeholders += placeholders.isEmpty() ? "?" : ", ?";
        }
        return "INSERT INTO Favourite (" + columns + ") VALUES (" + placeholders + ")";
    }

    sqlite3* database_ = nullptr;
};

// The sync path's time is the benchmark's; the bare insert runs beside it,
// on a store file of its own, each turn. Opening the files is not timed.
void SyncWriteInOneTransaction(benchmark::State& state) {
    FreshStores stores;
    PairedTimes times;
    const QList<ContentAttributes>& rows = favouriteRows();
    for (auto _ : state) {
        const auto stack = stores.openStack();
        BareStore bareStore(stores.makeFile());
        bool saved = false;
        const auto syncTime =
            timed([&] { saved = DatabaseHandler{stack->viewContext()}.addAllToFavourite(favourites()); });
        bool inserted = false;
        const auto bareTime = timed([&] { inserted = bareStore.insertFavourites(rows); });
        if (!saved || !inserted) {
            state.SkipWithError("the favourites were not saved");
            break;
        }
        times.add(syncTime, bareTime);
        state.SetIterationTime(std::chrono::duration<double>(syncTime).count());
    }
    state.SetItemsProcessed(state.iterations() * kFavourites);
    times.report(state, "sync", "bare");
    state.counters["time_vs_bare"] = times.subjectMedianMs() / times.baselineMedianMs();
    summarize("store sync", {.ours = times.subjectMedianMs(),
                             .anchor = "bare SQLite insert",
                             .theirs = times.baselineMedianMs(),
                             .unit = "ms",
                             .note = "medians, 5,000 favourites in one transaction"});
}

void OneTransactionPerFavourite(benchmark::State& state) {
    FreshStores stores;
    std::unique_ptr<CoreDataManager> stack;
    for (auto _ : state) {
        state.PauseTiming();
        stack = stores.openStack();
        const DatabaseHandler handler{stack->viewContext()};
        state.ResumeTiming();
        for (const SongDataModel& item : favourites()) {
            handler.addToFavourite(item);
        }
    }
    state.SetItemsProcessed(state.iterations() * kFavourites);
}

BENCHMARK(SyncWriteInOneTransaction)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OneTransactionPerFavourite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoli::bench
