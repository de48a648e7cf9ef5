#pragma once

#include "audio/AudioPlayerTypes.h"
#include "platform/media/MediaPlayer.h"

#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>
#include <optional>

namespace varnoli {

class ArtworkLoader;
struct SongDataModel;

// What the engine plays: the service's names for one track, its sound URLs
// by quality, and the descriptions shown as now playing. Every setter of a
// description signals, changed value or not. The engine and the queue tell
// items apart by identity.
class AudioItem : public QObject {
    Q_OBJECT

public:
    using SoundURLs = std::map<AudioQuality, QUrl>;

    // Live streams get their address from the service alone; this names them there.
    static inline const QString liveStreamKey = QStringLiteral("live-stream.mp3");

    // Nothing for an empty list.
    static std::shared_ptr<AudioItem> create(SoundURLs soundURLs);
    // Nothing when all three are absent.
    static std::shared_ptr<AudioItem> create(const std::optional<QUrl>& high,
                                             const std::optional<QUrl>& medium,
                                             const std::optional<QUrl>& low);
    // Nothing when the track has no URL key (and is not live). With a
    // loader, the artwork is fetched and set when it arrives.
    static std::shared_ptr<AudioItem> fromTrack(const SongDataModel& track, ArtworkLoader* artwork = nullptr);

    SoundURLs soundURLs;
    std::optional<QString> contentId;
    std::optional<QString> contentType;
    std::optional<QString> podcastShowCode;
    std::optional<QString> trackType;
    std::optional<QString> urlKey;

    // The item's URL for the quality when it is a stream of its own; the URL
    // key only names the item to the service and is never played.
    std::optional<QUrl> streamURL(AudioQuality quality) const;

    const std::optional<QString>& artist() const { return artist_; }
    void setArtist(std::optional<QString> artist);
    const std::optional<QString>& title() const { return title_; }
    void setTitle(std::optional<QString> title);
    const std::optional<QString>& album() const { return album_; }
    void setAlbum(std::optional<QString> album);
    std::optional<qint64> trackCount() const { return trackCount_; }
    void setTrackCount(std::optional<qint64> trackCount);
    std::optional<qint64> trackNumber() const { return trackNumber_; }
    void setTrackNumber(std::optional<qint64> trackNumber);
    const std::optional<QImage>& artwork() const { return artwork_; }
    std::optional<QSizeF> imageSize() const { return imageSize_; }

    // Fills the descriptions still absent from the source's tags, first tag first.
    void fillMetadata(const QList<platform::MediaMetadataItem>& metadata);
    // Sets the artwork and its size, or clears both.
    void setArtworkImage(const std::optional<QImage>& image);

signals:
    void artistChanged();
    void titleChanged();
    void albumChanged();
    void trackCountChanged();
    void trackNumberChanged();
    void artworkChanged();

private:
    explicit AudioItem(SoundURLs urls) : soundURLs(std::move(urls)) {}

    std::optional<QString> artist_;
    std::optional<QString> title_;
    std::optional<QString> album_;
    std::optional<qint64> trackCount_;
    std::optional<qint64> trackNumber_;
    std::optional<QImage> artwork_;
    std::optional<QSizeF> imageSize_;
};

}  // namespace varnoli
