/*
 * Keeps the last NowPlayingInfo, derives the MPRIS status, rate, position and metadata from it,
 * and announces changes with PropertiesChanged on the bus. setNowPlayingInfo is the only path for
 * updates. It compares status and rate before and after, rebuilds the metadata (writing artwork to
 * a cache file when the picture changes) and sends only the properties that differ. Registration
 * happens once, in the constructor. Without a connected bus the state is still kept, but nothing
 * is announced.
 */
#include "platform/media/qt/MprisNowPlayingCenter.h"

#include "platform/LibraryPaths.h"
#include "platform/OwnerOnly.h"
#include "platform/media/qt/MprisAdaptors.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <cmath>

namespace varnoli::platform {

namespace {

const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// Rounds to the nearest microsecond: 1.5 s becomes 1500000.
qint64 microseconds(double seconds) {
    return static_cast<qint64>(std::llround(seconds * 1'000'000));
}

}  // namespace

// The bus name carries the process id, so two running instances get distinct names.
MprisNowPlayingCenter::MprisNowPlayingCenter(QDBusConnection bus, QObject* parent)
    : QObject(parent),
      bus_(std::move(bus)),
      service_(QStringLiteral("org.mpris.MediaPlayer2.varnoli.instance%1")
                   .arg(QCoreApplication::applicationPid())) {
    // The adaptors are created even without a bus; as children of this object they are deleted
    // with it.
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
    if (!bus_.isConnected()) {
        return;
    }
    // Counts as registered only if both the object and the service name succeed. Otherwise
    // announce() sends nothing, and the destructor unregisters neither.
    registered_ = bus_.registerObject(objectPath, this, QDBusConnection::ExportAdaptors) &&
                  bus_.registerService(service_);
}

MprisNowPlayingCenter::~MprisNowPlayingCenter() {
    if (registered_) {
        bus_.unregisterService(service_);
        bus_.unregisterObject(objectPath);
    }
    // Removes the last artwork file written, so no picture is left behind in the cache folder.
    if (!artworkFile_.isEmpty()) {
        QFile::remove(artworkFile_);
    }
}

void MprisNowPlayingCenter::setNowPlayingInfo(const std::optional<NowPlayingInfo>& info) {
    // Status and rate both derive from info_, so their old values must be read before it is
    // replaced.
    const QString oldStatus = playbackStatus();
    const double oldRate = rate();
    info_ = info;
    const QVariantMap newMetadata = buildMetadata();

    QVariantMap changed;
    if (playbackStatus() != oldStatus) {
        changed.insert(QStringLiteral("PlaybackStatus"), playbackStatus());
    }
    if (rate() != oldRate) {
        changed.insert(QStringLiteral("Rate"), rate());
    }
    // metadata_ is replaced only when it differs, so an update that leaves the metadata unchanged
    // sends no Metadata entry.
    if (newMetadata != metadata_) {
        metadata_ = newMetadata;
        changed.insert(QStringLiteral("Metadata"), metadata_);
    }
    // Example: pausing changes playbackRate from 1 to 0. Status goes from Playing to Paused, while
    // rate() stays 1.0, so only PlaybackStatus is sent.
    if (!changed.isEmpty()) {
        announce(changed);
    }
}

QString MprisNowPlayingCenter::playbackStatus() const {
    if (!info_) {
        return QStringLiteral("Stopped");
    }
    // Any nonzero rate, including a negative one, counts as Playing.
    return info_->playbackRate != 0 ? QStringLiteral("Playing") : QStringLiteral("Paused");
}

double MprisNowPlayingCenter::rate() const {
    // MPRIS tells a pause by the status; its rate is never 0.
    return info_ && info_->playbackRate != 0 ? info_->playbackRate : 1.0;
}

qint64 MprisNowPlayingCenter::positionMicroseconds() const {
    return info_ && info_->elapsedPlaybackTime ? microseconds(*info_->elapsedPlaybackTime) : 0;
}

void MprisNowPlayingCenter::command(RemoteCommand command) {
    // Commands that arrive before a handler is set are dropped.
    if (handler_) {
        handler_(command);
    }
}

QVariantMap MprisNowPlayingCenter::buildMetadata() {
    // The empty map also leaves metadata_ empty. That forces a new track id the next time info is
    // given.
    if (!info_) {
        return {};
    }
    QVariantMap map;
    if (info_->title) {
        map.insert(QStringLiteral("xesam:title"), *info_->title);
    }
    if (info_->artist) {
        // MPRIS expects xesam:artist as a list, so the single artist is wrapped in one.
        map.insert(QStringLiteral("xesam:artist"), QStringList{*info_->artist});
    }
    if (info_->albumTitle) {
        map.insert(QStringLiteral("xesam:album"), *info_->albumTitle);
    }
    if (info_->albumTrackNumber) {
        map.insert(QStringLiteral("xesam:trackNumber"), static_cast<int>(*info_->albumTrackNumber));
    }
    if (info_->playbackDuration) {
        map.insert(QStringLiteral("mpris:length"), microseconds(*info_->playbackDuration));
    }
    if (const QString art = artworkUrl(); !art.isEmpty()) {
        map.insert(QStringLiteral("mpris:artUrl"), art);
    }
    // A new track id tells the desktop that another item plays.
    const QStringList identity{info_->title.value_or(QString()), info_->artist.value_or(QString()),
                               info_->albumTitle.value_or(QString())};
    // The id advances when title, artist or album change, or when there was no previous metadata.
    // Example: an update of the elapsed time alone keeps /org/varnoli/track/3, while a new title
    // moves it to track/4.
    if (identity != trackIdentity_ || metadata_.isEmpty()) {
        trackIdentity_ = identity;
        ++track_;
    }
    map.insert(QStringLiteral("mpris:trackid"),
               QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/varnoli/track/%1").arg(track_))));
    return map;
}

QString MprisNowPlayingCenter::artworkUrl() {
    // Reached only from buildMetadata after info_ was checked, so info_ is set here.
    if (!info_->artwork || info_->artwork->isNull()) {
        return {};
    }
    // The desktop reads artwork from a file; write one per picture.
    if (info_->artwork->cacheKey() != artworkKey_) {
        if (!artworkFile_.isEmpty()) {
            QFile::remove(artworkFile_);
        }
        artworkKey_ = info_->artwork->cacheKey();
        const QDir folder(LibraryPaths::cacheFolder());
        artworkFile_ = folder.filePath(QStringLiteral("now-playing-%1.png").arg(artworkKey_));
        QSaveFile file(artworkFile_);
        // The file is opened for the owner only and written atomically through QSaveFile. On any
        // failure the art URL is omitted. Because artworkKey_ already holds the new key, the same
        // picture is not written again.
        if (!openOwnerOnly(file) || !info_->artwork->save(&file, "PNG") || !file.commit()) {
            artworkFile_.clear();
        }
    }
    return artworkFile_.isEmpty() ? QString() : QUrl::fromLocalFile(artworkFile_).toString();
}

void MprisNowPlayingCenter::announce(const QVariantMap& changed) {
    if (!registered_) {
        return;
    }
    QDBusMessage signal =
        QDBusMessage::createSignal(objectPath, propertiesInterface, QStringLiteral("PropertiesChanged"));
    // PropertiesChanged carries the interface name, the changed values and an empty list of
    // invalidated names.
    signal << playerInterface << changed << QStringList();
    bus_.send(signal);
}

}  // namespace varnoli::platform
