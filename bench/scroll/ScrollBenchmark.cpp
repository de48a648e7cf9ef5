// Laying out and scrolling a list of 10,000 song rows offscreen, with the
// library's own SongsCell rows beside a stand-in row of the same shape, so
// the cost of the real row's configure (texts, artwork, a store look-up and
// the download look) shows against a row that only sets its texts. Each
// frame moves the list as a quick flick would, lets the collection swap its
// cells, and paints the result; the worst and the 95th-percentile frame
// times are reported beside the mean. Goal: p95 at most 4 ms.
#include "PairedTimes.h"
#include "RowCell.h"
#include "SongRows.h"
#include "Summary.h"

#include "ui/CollectionView.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <type_traits>
#include <vector>

namespace varnoli::bench {
namespace {

constexpr int kRows = 10'000;
// About 1,200 points a second at 60 frames a second.
constexpr double kPointsPerFrame = 20;

// A row that only sets its texts and one shared picture.
class StandInRows {
public:
    using Cell = RowCell;

    explicit StandInRows(int) : artwork_(300, 300, QImage::Format_RGB32) {
        QPainter painter(&artwork_);
        painter.fillRect(artwork_.rect(), QColor(21, 81, 124));
        painter.fillRect(QRect(60, 60, 180, 180), QColor(255, 87, 87));
    }

    void show(RowCell& cell, int row) const { cell.show(row, artwork_); }

private:
    QImage artwork_;
};

template <class Kind>
class Rows : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    static inline const QString identifier = QStringLiteral("Row");

    Rows() : kind_(kRows) {}

    int numberOfItems(ui::CollectionView&, int) override { return kRows; }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override {
        auto* cell = collection.dequeueReusableCell<typename Kind::Cell>(identifier, path);
        kind_.show(*cell, path.item);
        return cell;
    }
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath&) override {
        return QSizeF(collection.bounds().width() - 32, 64);
    }
    std::optional<double> minimumLineSpacing(ui::CollectionView&, int) override { return 12.0; }

private:
    Kind kind_;
};

template <class Kind>
struct List {
    Rows<Kind> rows;
    ui::CollectionView collection;

    List() {
        collection.setFrame(QRectF(0, 0, 375, 812));
        collection.setContentInset(ui::EdgeInsets::all(16));
        collection.setBackgroundColor(QColor(245, 247, 252));
        collection.registerCell<typename Kind::Cell>(Rows<Kind>::identifier);
        collection.setDataSource(&rows);
        collection.setDelegate(&rows);
        collection.layoutIfNeeded();
    }
};

template <class Kind>
void LayOutTenThousandRows(benchmark::State& state) {
    List<Kind> list;
    for (auto _ : state) {
        list.collection.reloadData();
        list.collection.layoutIfNeeded();
        benchmark::DoNotOptimize(list.collection.contentSize());
    }
}

// The stand-in's p95 frame, for the song rows' summary after it in the same run.
std::optional<double> standInP95;

template <class Kind>
void ScrollTenThousandRows(benchmark::State& state) {
    List<Kind> list;
    QImage frame(list.collection.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> frameMs;
    double direction = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QPointF offset = list.collection.contentOffset() + QPointF(0, direction * kPointsPerFrame);
        // Back and forth along the whole list, so no frame is a jump.
        if (offset.y() > list.collection.maximumContentOffset().y() ||
            offset.y() < list.collection.minimumContentOffset().y()) {
            direction = -direction;
            offset = list.collection.contentOffset() + QPointF(0, direction * kPointsPerFrame);
        }
        list.collection.setContentOffset(offset);
        list.collection.layoutIfNeeded();
        list.collection.render(&frame);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        frameMs.push_back(took.count());
        state.SetIterationTime(took.count() / 1000.0);
    }
    const double p95 = percentile(frameMs, 0.95);
    state.counters["p95_ms"] = p95;
    state.counters["worst_ms"] = *std::ranges::max_element(frameMs);
    state.counters["live_cells"] =
        double(list.collection.viewport()->template findChildren<typename Kind::Cell*>().size());
    if constexpr (std::is_same_v<Kind, StandInRows>) {
        standInP95 = p95;
    } else if (standInP95) {
        summarize("song rows scroll", {.ours = p95,
                                       .anchor = "stand-in rows",
                                       .theirs = *standInP95,
                                       .unit = "ms",
                                       .note = "p95 frame times, 10,000 rows"});
    }
}

BENCHMARK_TEMPLATE(LayOutTenThousandRows, StandInRows)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(LayOutTenThousandRows, SongRows)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(ScrollTenThousandRows, StandInRows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_TEMPLATE(ScrollTenThousandRows, SongRows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace varnoli::bench
