#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <optional>

namespace varnoli {

// Where the engine finds an item's downloaded file.
class DownloadedFileFinder {
public:
    virtual ~DownloadedFileFinder() = default;

    // The URL text of the file downloaded for the content, or nothing when it
    // was never downloaded or its file is gone.
    virtual std::optional<QString> downloadedFileURL(const QString& contentId) = 0;
};

// What the service needs to name an item's stream.
struct StreamingPathQuery {
    QString urlKey;
    QString contentType;
    QString podcastShowCode;
    QString trackType;
};

// Where the engine asks for the address an item streams from.
class StreamingPathSource {
public:
    // (path, no error) or (no path, a text for the user); it may bring neither.
    // Called once, on the GUI thread.
    using Completion = std::function<void(std::optional<QString> path, std::optional<QString> error)>;

    virtual ~StreamingPathSource() = default;
    virtual void fetchStreamingPath(const StreamingPathQuery& query, Completion completion) = 0;
};

// Where an item gets its artwork picture.
class ArtworkLoader {
public:
    using Completion = std::function<void(const std::expected<QImage, QString>& result)>;

    virtual ~ArtworkLoader() = default;
    // Completes on the GUI thread.
    virtual void loadArtwork(const QUrl& url, Completion completion) = 0;
};

}  // namespace varnoli
