#include "common/ItemDownload.h"

#include "api/Download.h"
#include "common/TextKeys.h"
#include "core/Log.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "platform/DownloadManager.h"
#include "platform/Url.h"

#include <QPointer>

namespace varnoli {

namespace {

// The screen's reports, heard only while its context lives (always without one).
struct Listener {
    DownloadReports reports;
    QPointer<const QObject> context;
    bool bound = false;

    template <class Report, class... Args>
    void tell(const Report& report, const Args&... args) const {
        if (report && (!bound || context)) {
            report(args...);
        }
    }
};

// What the user is told of a download that could not start: the string
// table's one text for a failure the user can only retry.
QString refusalMessage() {
    return localized(CallerTuneKey::callerTuneFailedDetail);
}

// Runs once per transfer, whoever shows the item by then.
void settle(const SongDataModel& song, const platform::DownloadResult& result, const Listener& listener) {
    if (!result) {
        log(LogLevel::alert, result.error().description);
        return;
    }
    DatabaseHandler{viewContext()}.saveSong(song);
    listener.tell(listener.reports.downloadCompleted);
    APIServiceCore::Download::downloadComplet(song);
}

void handOver(const SongDataModel& song, const QString& key, const std::optional<QString>& urlText,
              const std::optional<platform::HttpError>& error, const Listener& listener) {
    const std::optional<QUrl> url = urlText ? platform::makeUrl(*urlText) : std::nullopt;
    if (!url) {
        log(LogLevel::alert, error ? error->description : QStringLiteral("Download url error"));
        return;
    }
    platform::DownloadManager& manager = platform::DownloadManager::shared();
    const std::optional<QString> started = manager.download(
        *url, key, [](double fraction) { log(LogLevel::info, QString::number(fraction)); }, {},
        [song, listener](const platform::DownloadResult& result) { settle(song, result, listener); });
    // Refused while the item's own download runs, the screen still hears of
    // it and reloads, so the row of the item follows that one.
    if (!started && !manager.isDownloadInProgress(key)) {
        log(LogLevel::alert, QStringLiteral("The download manager refused the download ") + key);
        listener.tell(listener.reports.downloadRefused, refusalMessage());
        return;
    }
    log(LogLevel::info, started.value_or(QStringLiteral("download key")));
    listener.tell(listener.reports.downloadStarted);
}

}  // namespace

std::optional<QString> downloadKey(const SongDataModel& song) {
    return song.playURL ? platform::safeFileName(*song.playURL) : std::nullopt;
}

void startDownload(const SongDataModel& song, DownloadReports reports, const QObject* context) {
    // The file and every look-up of it go by this name: without one there
    // is nothing to ask for.
    const std::optional<QString> key = downloadKey(song);
    if (!key) {
        log(LogLevel::alert, QStringLiteral("Download url error: the play URL names no file"));
        return;
    }
    Listener listener{std::move(reports), context, context != nullptr};
    // Not tied to the context: a download asked for goes on after the screen
    // that asked has closed.
    APIServiceCore::Download::getDownloadUrl(
        *song.playURL, [song, key = *key, listener = std::move(listener)](
                           std::optional<QString> urlText, std::optional<platform::HttpError> error) {
            handOver(song, key, urlText, error, listener);
        });
}

}  // namespace varnoli
