// The home feed offscreen: from a decoded page reply to the first painted
// frame, and a 200-section feed of nested rows scrolled from top to bottom
// (worst and 95th-percentile frame). Beside each, in the same run, the same
// number of flat song rows stands as the baseline. Pictures are left out:
// they arrive asynchronously, after the frames measured here.
#include "GeneratedHomeFeed.h"
#include "PairedTimes.h"
#include "RowCell.h"
#include "Summary.h"

#include "models/feature/HomeResponse.h"
#include "platform/json/Codec.h"
#include "screens/home/HomeAdapter.h"
#include "screens/home/HomeAdapterProtocol.h"
#include "ui/CollectionView.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace varnoli::bench {
namespace {

// Each generated section carries 10 items, so the first page is 10 sections of 10 items and the
// long feed 200 sections of 10.
constexpr int kItemsPerSection = 10;
constexpr int kFirstPageSections = 10;
constexpr int kLongFeedSections = 200;
constexpr double kPointsPerFrame = 20;
const QSizeF kWindow(375, 812);

// A screen that asks for nothing more.
class IdleScreen : public HomeAdapterProtocol {
public:
    // Every callback is empty: a call from the adapter, loadMore included, does no work and loads
    // nothing.
    void loadMore() override {}
    void seeAll(const Patch&) override {}
    void onItemPressed(const PatchModel&, const QString&) override {}
    void onArtistPressed(const PatchModel&, const QList<PatchModel>&) override {}
    void onSongsPressed(const QList<PatchModel>&, qint64, const QString&) override {}
    void onVideoPressed(qint64, const Patch&) override {}
    void onPodcastShowPressed(const PatchModel&, const QString&) override {}
    void onPodcastLivePressed(const PatchModel&, const QString&) override {}
    void onPivorellPressed(const std::optional<DataClass>&, const QString&) override {}
    void onPivorellTopChartPressed(const std::optional<DataClass>&, const QString&) override {}
    void onMyDownloadPressed() override {}
    void onWatchLaterPressed() override {}
    void onMyPlaylistPressed() override {}
    void onMyFavouritePressed() override {}
    void onBannerItemPressed(const PatchModel&) override {}
};

// Decoding runs before any timing starts, so the timed blocks see only the model-to-pixels cost.
QList<Patch> decodedSections(int sections) {
    auto page = json::decode<HomeResponse>(
        QByteArray::fromStdString(stub::generatedHomeFeed(sections, kItemsPerSection)));
    if (!page) {
        // A feed that fails to decode ends the whole process rather than skipping one benchmark.
        qFatal("the generated home feed does not decode");
    }
    // Clearing each item's image and banner leaves the adapter nothing to fetch or draw for
    // pictures.
    for (Patch& section : page->data) {
        for (PatchModel& item : section.data) {
            item.image.clear();
            item.banner.reset();
        }
    }
    return page->data;
}

// Both lists go through this, so they share frame, 16-point inset and background, and the rows'
// width of bounds minus 32 fills the inset area exactly.
void prepare(ui::CollectionView& collection) {
    collection.setFrame(QRectF(QPointF(0, 0), kWindow));
    collection.setContentInset(ui::EdgeInsets::all(16));
    collection.setBackgroundColor(QColor(245, 247, 252));
}

// Declaration order matters: screen is built before the adapter that takes its address, and
// collection is destroyed first, before the adapter and screen it points to.
struct HomeFeed {
    IdleScreen screen;
    HomeAdapter adapter{&screen};
    ui::CollectionView collection;

    explicit HomeFeed(const QList<Patch>& sections) {
        prepare(collection);
        HomeAdapter::registerRows(collection);
        collection.setDataSource(&adapter);
        collection.setDelegate(&adapter);
        // Patches are added before reloadData so the first reload already sees every section.
        adapter.addPatches(sections);
        collection.reloadData();
    }
};

// One flat song row per section, as the song lists show them.
class FlatRows : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    // One 300 by 300 picture is filled once and handed to every row, so flat rows do no picture
    // work per cell.
    explicit FlatRows(int rows) : rows_(rows), artwork_(300, 300, QImage::Format_RGB32) {
        artwork_.fill(QColor(21, 81, 124));
    }

    int numberOfItems(ui::CollectionView&, int) override { return rows_; }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override {
        auto* row = collection.dequeueReusableCell<RowCell>(QStringLiteral("Row"), path);
        row->show(path.item, artwork_);
        return row;
    }
    // With the 375-point window this is 343 by 64.
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath&) override {
        return QSizeF(collection.bounds().width() - 32, 64);
    }
    std::optional<double> minimumLineSpacing(ui::CollectionView&, int) override { return 12.0; }

private:
    int rows_;
    QImage artwork_;
};

// rows is declared before collection, so the collection is destroyed while its data source still
// exists.
struct FlatList {
    FlatRows rows;
    ui::CollectionView collection;

    explicit FlatList(int count) : rows(count) {
        prepare(collection);
        collection.registerCell<RowCell>(QStringLiteral("Row"));
        collection.setDataSource(&rows);
        collection.setDelegate(&rows);
        collection.reloadData();
    }
};

void paint(ui::CollectionView& collection, QImage& frame) {
    // Laying out first makes the render show the current data and offset, not the previous layout.
    collection.layoutIfNeeded();
    collection.render(&frame);
}

void FirstFrameOfAPage(benchmark::State& state) {
    const QList<Patch> sections = decodedSections(kFirstPageSections);
    QImage frame(kWindow.toSize(), QImage::Format_ARGB32_Premultiplied);
    PairedTimes times;
    for (auto _ : state) {
        // Building and destroying the feed both fall inside the timed block, since feed dies at
        // the block's end.
        const auto home = timed([&] {
            HomeFeed feed(sections);
            paint(feed.collection, frame);
        });
        const auto flat = timed([&] {
            // The flat list gets one row per section, 10 rows here, against the feed's 10 sections
            // of 10 items.
            FlatList list(int(sections.size()));
            paint(list.collection, frame);
        });
        times.add(home, flat);
    }
    times.report(state, "home", "flat");
}

// One frame: the list moves as a quick flick would and is painted. At the
// bottom it starts again from the top.
double scrollFrame(ui::CollectionView& collection, QImage& frame) {
    const auto took = timed([&] {
        // From offset 0 the frames go 20, 40, ...; once the next step would pass the maximum
        // offset, the list jumps back to the minimum, so that one frame is a jump rather than a
        // 20-point step.
        QPointF offset = collection.contentOffset() + QPointF(0, kPointsPerFrame);
        if (offset.y() > collection.maximumContentOffset().y()) {
            offset = collection.minimumContentOffset();
        }
        collection.setContentOffset(offset);
        paint(collection, frame);
    });
    return std::chrono::duration<double, std::milli>(took).count();
}

void ScrollALongFeed(benchmark::State& state) {
    HomeFeed feed(decodedSections(kLongFeedSections));
    // The flat list gets as many rows as the adapter has entries in its dataSource after decoding.
    FlatList flat(int(feed.adapter.dataSource.size()));
    QImage frame(kWindow.toSize(), QImage::Format_ARGB32_Premultiplied);
    // One untimed paint of each list keeps the first layout out of the frame times.
    paint(feed.collection, frame);
    paint(flat.collection, frame);
    std::vector<double> homeMs;
    std::vector<double> flatMs;
    for (auto _ : state) {
        homeMs.push_back(scrollFrame(feed.collection, frame));
        flatMs.push_back(scrollFrame(flat.collection, frame));
        // Only the feed's frame counts as the iteration's time; the flat frame is measured but
        // left out of it.
        state.SetIterationTime(homeMs.back() / 1000.0);
    }
    state.counters["home_p95_ms"] = percentile(homeMs, 0.95);
    state.counters["home_worst_ms"] = *std::ranges::max_element(homeMs);
    state.counters["flat_p95_ms"] = percentile(flatMs, 0.95);
    state.counters["flat_worst_ms"] = *std::ranges::max_element(flatMs);
    summarize("home feed scroll", {.ours = state.counters["home_p95_ms"],
                                   .anchor = "flat rows",
                                   .theirs = state.counters["flat_p95_ms"],
                                   .unit = "ms",
                                   .note = "p95 frame times"});
}

// Without manual time this benchmark's own time covers both the feed and the flat list in each
// iteration.
BENCHMARK(FirstFrameOfAPage)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollALongFeed)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace varnoli::bench
