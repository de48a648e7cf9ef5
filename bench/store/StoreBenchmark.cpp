// Writing 5,000 favourites the way the favourites sync does (every item in
// one transaction) beside one transaction per item, on a real SQLite file,
// so the two figures come from one run.
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

// A store of its own on a new file, made and dropped outside the timing.
class FreshStore {
public:
    explicit FreshStore(benchmark::State& state) : state_(state) {}

    DatabaseHandler open() {
        state_.PauseTiming();
        manager_.reset();
        manager_ = std::make_unique<CoreDataManager>(
            folder_.filePath(QStringLiteral("store-%1.sqlite").arg(++opened_)));
        DatabaseHandler handler{manager_->viewContext()};
        state_.ResumeTiming();
        return handler;
    }

private:
    benchmark::State& state_;
    QTemporaryDir folder_;
    std::unique_ptr<CoreDataManager> manager_;
    int opened_ = 0;
};

void SyncWriteInOneTransaction(benchmark::State& state) {
    FreshStore store(state);
    for (auto _ : state) {
        if (!store.open().addAllToFavourite(favourites())) {
            state.SkipWithError("the favourites were not saved");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFavourites);
}

void OneTransactionPerFavourite(benchmark::State& state) {
    FreshStore store(state);
    for (auto _ : state) {
        const DatabaseHandler handler = store.open();
        for (const SongDataModel& item : favourites()) {
            handler.addToFavourite(item);
        }
    }
    state.SetItemsProcessed(state.iterations() * kFavourites);
}

BENCHMARK(SyncWriteInOneTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(OneTransactionPerFavourite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoli::bench
