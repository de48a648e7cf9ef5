/*
 * Builds AudioItem objects from stream URLs keyed by AudioQuality, or from a SongDataModel track,
 * and holds their display metadata. create refuses an empty URL set, so every item it returns has
 * at least one URL. fromTrack copies the title, artist and content fields and starts an artwork
 * load that sets the image on the shared item later. Each setter emits its change signal.
 * fillMetadata fills only the fields still unset, from player metadata items.
 */
#include "audio/AudioItem.h"

#include "audio/AudioSources.h"
#include "core/Log.h"
#include "core/TextHelpers.h"
#include "models/SongDataModel.h"
#include "platform/Url.h"

namespace varnoli {

namespace {

constexpr qint64 artworkSize = 300;

// The service hands out relative keys ("music/1/a.mp3"), so a key needs no scheme.
std::optional<QUrl> parseUrlKey(const QString& text) {
    // Empty text gives no URL regardless of what QUrl makes of it; text that StrictMode rejects
    // gives none either.
    QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid()) {
        return std::nullopt;
    }
    return url;
}

std::optional<QString> textValue(const QVariant& value) {
    // Only a real QString is accepted; numbers or byte arrays give nullopt instead of being
    // converted.
    if (value.metaType() != QMetaType::fromType<QString>()) {
        return std::nullopt;
    }
    return value.toString();
}

std::optional<qint64> numberValue(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        // Floating values are also accepted and turned into a whole number by toLongLong.
        case QMetaType::Double:
        case QMetaType::Float:
            return value.toLongLong();
        default:
            return std::nullopt;
    }
}

std::optional<QImage> imageValue(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QImage>()) {
        return value.value<QImage>();
    }
    if (value.metaType() != QMetaType::fromType<QByteArray>()) {
        return std::nullopt;
    }
    // Byte arrays are decoded as image data; bytes that do not decode give a null image and so
    // nullopt.
    QImage image = QImage::fromData(value.toByteArray());
    return image.isNull() ? std::nullopt : std::optional(image);
}

}  // namespace

std::shared_ptr<AudioItem> AudioItem::create(SoundURLs soundURLs) {
    // Callers must check for nullptr: an item never exists without a URL.
    if (soundURLs.empty()) {
        return nullptr;
    }
    return std::shared_ptr<AudioItem>(new AudioItem(std::move(soundURLs)));
}

std::shared_ptr<AudioItem> AudioItem::create(const std::optional<QUrl>& high,
                                             const std::optional<QUrl>& medium,
                                             const std::optional<QUrl>& low) {
    SoundURLs urls;
    // Absent qualities get no entry, so create(nullopt, nullopt, nullopt) returns nullptr.
    for (const auto& [quality, url] :
         {std::pair{AudioQuality::high, high}, std::pair{AudioQuality::medium, medium},
          std::pair{AudioQuality::low, low}}) {
        if (url) {
            urls.emplace(quality, *url);
        }
    }
    return create(std::move(urls));
}

std::shared_ptr<AudioItem> AudioItem::fromTrack(const SongDataModel& track, ArtworkLoader* artwork) {
    std::optional<QUrl> url;
    if (track.playURL) {
        QString text = *track.playURL;
        if (text.contains(u"http")) {
            text.replace(u' ', QStringLiteral("%20"));
        }
        url = parseUrlKey(text);
    }
    // A track type of "lm" in any letter case replaces the play URL with liveStreamKey, even when
    // playURL is missing.
    if (track.trackType && track.trackType->toLower() == u"lm") {
        url = QUrl(liveStreamKey);
    }
    // The track's URL fills only the high slot; with no URL the whole item is refused.
    auto item = create(url, std::nullopt, std::nullopt);
    if (!item) {
        return nullptr;
    }
    item->setTitle(track.title);
    item->setArtist(track.artistname);

    // Pictures are fetched, so their URL must be a whole one.
    if (const auto artworkUrl = platform::makeUrl(imageURL(track.image, artworkSize));
        artworkUrl && artwork != nullptr) {
        // The lambda holds the shared_ptr, keeping the item alive until the artwork load answers.
        artwork->loadArtwork(*artworkUrl, [item](const std::expected<QImage, QString>& result) {
            if (result) {
                item->setArtworkImage(*result);
            } else {
                log(LogLevel::alert, result.error());
            }
        });
    }

    const QString upperType = track.contentType.toUpper();
    // The test is "contains", not "starts with"; for "PDJG" the show code is "JG" and contentType
    // "PD".
    if (upperType.contains(u"PD")) {
        item->podcastShowCode = upperType.mid(2);
        item->contentType = upperType.left(2);
    } else {
        item->podcastShowCode = QString();
        item->contentType = track.contentType;
    }
    item->trackType = track.trackType.value_or(QString());
    // url is set here, because create succeeded only if a URL was present.
    item->urlKey = url->toString(QUrl::FullyEncoded);
    item->contentId = track.contentID;
    return item;
}

std::optional<QUrl> AudioItem::streamURL(AudioQuality quality) const {
    const auto found = soundURLs.find(quality);
    // A quality whose URL equals urlKey is hidden. For an item built by fromTrack, the high URL is
    // urlKey, so streamURL(high) gives nullopt.
    if (found == soundURLs.end() || (urlKey && found->second.toString(QUrl::FullyEncoded) == *urlKey)) {
        return std::nullopt;
    }
    return found->second;
}

void AudioItem::setArtist(std::optional<QString> artist) {
    artist_ = std::move(artist);
    emit artistChanged();
}

void AudioItem::setTitle(std::optional<QString> title) {
    title_ = std::move(title);
    emit titleChanged();
}

void AudioItem::setAlbum(std::optional<QString> album) {
    album_ = std::move(album);
    emit albumChanged();
}

void AudioItem::setTrackCount(std::optional<qint64> trackCount) {
    trackCount_ = trackCount;
    emit trackCountChanged();
}

void AudioItem::setTrackNumber(std::optional<qint64> trackNumber) {
    trackNumber_ = trackNumber;
    emit trackNumberChanged();
}

void AudioItem::setArtworkImage(const std::optional<QImage>& image) {
    // Size and image are set together; nullopt clears both.
    imageSize_ = image ? std::optional(QSizeF(image->size())) : std::nullopt;
    artwork_ = image;
    emit artworkChanged();
}

void AudioItem::fillMetadata(const QList<platform::MediaMetadataItem>& metadata) {
    using Key = platform::MediaMetadataItem::Key;
    // A metadata item that decodes to nullopt leaves its field unset, so a later item with the
    // same key can still fill it. A track count is never taken from metadata.
    for (const auto& [key, value] : metadata) {
        if (key == Key::title && !title_) {
            setTitle(textValue(value));
        } else if (key == Key::artist && !artist_) {
            setArtist(textValue(value));
        } else if (key == Key::albumName && !album_) {
            setAlbum(textValue(value));
        } else if (key == Key::trackNumber && !trackNumber_) {
            setTrackNumber(numberValue(value));
        } else if (key == Key::artwork && !artwork_) {
            setArtworkImage(imageValue(value));
        }
    }
}

}  // namespace varnoli
