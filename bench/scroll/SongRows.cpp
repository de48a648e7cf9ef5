/*
 * Builds the song list that the scroll benchmark's SongsCell rows show, and the state those rows
 * read while they are configured. The constructor starts the stub provider, fills a store in a
 * temporary folder with download records for half of the songs, saves it once, and only then loads
 * each song's artwork through the shared image loader and waits for it.
 */
#include "SongRows.h"

#include "core/TextHelpers.h"
#include "platform/ImageLoader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSet>

#include <cstdio>

namespace varnoli::bench {

namespace {

// Rows reuse this many pictures, so song.image takes only 24 distinct values however many rows
// there are.
constexpr int kPictures = 24;

// Loads every picture once, so scrolling meets them in memory.
void warmArtwork(const QList<SongDataModel>& songs) {
    // The set drops repeated URLs, so each picture is requested once.
    QSet<QString> urls;
    for (const SongDataModel& song : songs) {
        urls.insert(imageURL(song.image, 300));
    }
    qsizetype pending = urls.size();
    for (const QString& url : urls) {
        platform::ImageLoader::shared().load(QUrl(url), [&pending](const auto&) { --pending; });
    }
    // The wait gives up after 30 seconds even if some loads never called back.
    QDeadlineTimer deadline(30'000);
    while (pending > 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

}  // namespace

SongRows::SongRows(int count)
    : store_(std::make_unique<CoreDataManager>(folder_.filePath(QStringLiteral("store.sqlite")))) {
    if (!provider_.start()) {
        std::fprintf(stderr, "the stub provider could not start\n");
    }
    const QString images = QString::fromStdString(provider_.baseUrl()) + QStringLiteral("/media/images/");
    ManagedObjectContext& store = store_->viewContext();
    for (int row = 0; row < count; ++row) {
        const QString id = QString::number(70000 + row);
        SongDataModel song;
        song.contentID = id;
        song.title = QStringLiteral("Track %1 of the demo catalogue").arg(id);
        song.artistname = QStringLiteral("Demo Artist %1").arg(3000 + row % 40);
        song.image = images + QStringLiteral("<$size$>/track/%1.png").arg(70000 + row % kPictures);
        song.duration = QString::number(180 + row % 120);
        song.playURL = QStringLiteral("music/%1/%2.mp3").arg(5000 + row / 50).arg(id);
        song.isRBT = row % 3 == 0;
        songs_.append(song);
        // Only even rows get a download record, so 10,000 rows give 5,000 records.
        if (row % 2 == 0) {
            store.insert<SongDownload>(ContentAttributes::fromContent(song));
        }
    }
    // One save after all the inserts, not one per row.
    if (!store.save()) {
        std::fprintf(stderr, "the download records were not stored\n");
    }
    warmArtwork(songs_);
}

}  // namespace varnoli::bench
