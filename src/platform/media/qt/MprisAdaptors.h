/*
 * Two D-Bus adaptors export an MprisNowPlayingCenter as an MPRIS player. Once the center registers
 * with ExportAdaptors, Qt exposes their Q_PROPERTY values as bus properties and their public slots
 * as bus methods. Properties are read from the center at each request, so they reflect its last
 * setNowPlayingInfo. The center sends the change signals itself.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

namespace varnoli::platform {

class MprisNowPlayingCenter;

// org.mpris.MediaPlayer2: who the player is. It cannot be raised or quit.
class MprisRootAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)

public:
    explicit MprisRootAdaptor(MprisNowPlayingCenter* center);

    // Fixed answers: the desktop can neither quit nor raise this process, so Raise and Quit below
    // do nothing.
    bool canQuit() const { return false; }
    bool canRaise() const { return false; }
    bool hasTrackList() const { return false; }
    QString identity() const;
    // The lists are empty because OpenUri ignores its argument, so no URI or MIME type is accepted
    // from outside.
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }

public slots:
    void Raise() {}
    void Quit() {}
};

// org.mpris.MediaPlayer2.Player: what plays, and the transport commands,
// which arrive as remote-control events. Seeking is not offered.
class MprisPlayerAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double MinimumRate READ minimumRate)
    Q_PROPERTY(double MaximumRate READ maximumRate)
    Q_PROPERTY(bool CanGoNext READ canControl)
    Q_PROPERTY(bool CanGoPrevious READ canControl)
    Q_PROPERTY(bool CanPlay READ canControl)
    Q_PROPERTY(bool CanPause READ canControl)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)

public:
    explicit MprisPlayerAdaptor(MprisNowPlayingCenter* center);

    QString playbackStatus() const;
    double rate() const;
    QVariantMap metadata() const;
    qlonglong position() const;
    // These rate bounds are constants and do not depend on the Rate the center reports.
    double minimumRate() const { return -2.0; }
    double maximumRate() const { return 2.0; }
    bool canControl() const { return true; }
    bool canSeek() const { return false; }

public slots:
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next();
    void Previous();
    // Seek, SetPosition and OpenUri are declared by the player interface but ignored here, in line
    // with CanSeek returning false.
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath&, qlonglong) {}
    void OpenUri(const QString&) {}

private:
    // Not owned: the center is this adaptor's QObject parent and outlives it.
    MprisNowPlayingCenter* center_;
};

}  // namespace varnoli::platform
