// The album page with 300 songs: from the songs reply reaching the page to
// its first painted frame, and a flick through the whole page, beside a bare
// collection of the same 300 song rows in the same run, taken turn about.
// The page's cost over the bare list is its header, albums row, footer and
// the adapter's sizes and insets.
#include "PairedTimes.h"
#include "Summary.h"

#include "common/SongsCell.h"
#include "screens/album-details/AlbumDetailsVC.h"
#include "ui/CollectionView.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace varnoli::bench {
namespace {

constexpr int kSongs = 300;
constexpr double kPointsPerFrame = 20;
const QSize kScreen(375, 812);

QList<SongDataModel> songs() {
    QList<SongDataModel> list;
    for (int row = 0; row < kSongs; ++row) {
        SongDataModel song;
        song.contentID = QString::number(800000 + row);
        song.title = QStringLiteral("Track number %1").arg(row);
        song.artistname = QStringLiteral("Artist of row %1").arg(row);
        song.duration = QString::number(180 + row % 120);
        song.isRBT = row % 2 == 1;
        list << song;
    }
    return list;
}

// An album that loads nothing by itself: the songs are handed to it as the
// reply would.
std::unique_ptr<AlbumDetailsVC> albumPage() {
    AlbumDataModel album;
    album.contentID = QStringLiteral("5101");
    album.title = QStringLiteral("Monsoon Letters");
    album.artistname = QStringLiteral("Nila Rahman");
    auto page = std::make_unique<AlbumDetailsVC>(AlbumDetailsVCValues{album}, nullptr);
    page->view()->setFrame(QRectF(QPointF(0, 0), kScreen));
    page->view()->layoutIfNeeded();
    return page;
}

// The same rows with nothing around them.
class BareRows : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    explicit BareRows(QList<SongDataModel> list) : songs_(std::move(list)) {
        collection.setFrame(QRectF(0, 0, kScreen.width(), kScreen.height() - 56));
        collection.setContentInset(ui::EdgeInsets::all(16));
        collection.setMinimumLineSpacing(12);
        collection.registerCell<SongsCell>(QStringLiteral("SongsCell"));
        collection.setDataSource(this);
        collection.setDelegate(this);
    }

    int numberOfItems(ui::CollectionView&, int) override { return int(songs_.size()); }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& list, const ui::IndexPath& path) override {
        auto* cell = list.dequeueReusableCell<SongsCell>(QStringLiteral("SongsCell"), path);
        cell->configure(songs_[path.item]);
        return cell;
    }
    std::optional<QSizeF> sizeForItem(ui::CollectionView&, const ui::IndexPath&) override {
        return QSizeF(kScreen.width() - 32, 64);
    }

    ui::CollectionView collection;

private:
    QList<SongDataModel> songs_;
};

void paint(ui::CollectionView& list, QImage& frame) {
    list.layoutIfNeeded();
    list.render(&frame);
}

// One flick from the top to the end of the list, a frame painted per step.
void flick(ui::CollectionView& list, QImage& frame) {
    list.layoutIfNeeded();
    list.setContentOffset(list.minimumContentOffset());
    while (list.contentOffset().y() < list.maximumContentOffset().y()) {
        list.setContentOffset(list.contentOffset() + QPointF(0, kPointsPerFrame));
        paint(list, frame);
    }
}

void SongsReplyToFirstFrame(benchmark::State& state) {
    const QList<SongDataModel> list = songs();
    QImage frame(kScreen, QImage::Format_ARGB32_Premultiplied);
    PairedTimes times;
    for (auto _ : state) {
        auto page = albumPage();
        const auto subject = timed([&] {
            page->showSongs(list);
            paint(*page->collectionView, frame);
        });
        BareRows filled(list);
        const auto baseline = timed([&] {
            filled.collection.reloadData();
            paint(filled.collection, frame);
        });
        times.add(subject, baseline);
    }
    times.report(state, "album_page", "bare_list");
    summarize("detail page", {.ours = times.subjectMedianMs(),
                              .anchor = "bare song list",
                              .theirs = times.baselineMedianMs(),
                              .unit = "ms",
                              .note = "medians, 300 songs from the reply to the first frame"});
}

void FlickThroughThePage(benchmark::State& state) {
    const QList<SongDataModel> list = songs();
    QImage frame(kScreen, QImage::Format_ARGB32_Premultiplied);
    auto page = albumPage();
    page->showSongs(list);
    BareRows bare(list);
    PairedTimes times;
    for (auto _ : state) {
        times.add(timed([&] { flick(*page->collectionView, frame); }),
                  timed([&] { flick(bare.collection, frame); }));
    }
    times.report(state, "album_page", "bare_list");
}

BENCHMARK(SongsReplyToFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(FlickThroughThePage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace varnoli::bench
