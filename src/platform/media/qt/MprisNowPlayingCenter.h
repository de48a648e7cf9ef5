#pragma once

#include "platform/media/NowPlayingCenter.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace varnoli::platform {

// The now-playing display and remote controls of a desktop session: an MPRIS
// player on the session bus. Without a bus it only keeps what it was given.
class MprisNowPlayingCenter final : public QObject, public NowPlayingCenter {
    Q_OBJECT

public:
    static inline const QString objectPath = QStringLiteral("/org/mpris/MediaPlayer2");
    static inline const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

    explicit MprisNowPlayingCenter(QDBusConnection bus = QDBusConnection::sessionBus(),
                                   QObject* parent = nullptr);
    ~MprisNowPlayingCenter() override;

    // The bus name this process's player is known by.
    QString serviceName() const { return service_; }
    bool isRegistered() const { return registered_; }

    void setNowPlayingInfo(const std::optional<NowPlayingInfo>& info) override;
    std::optional<NowPlayingInfo> nowPlayingInfo() const override { return info_; }
    void setCommandHandler(CommandHandler handler) override { handler_ = std::move(handler); }

    // What the bus adaptors read and call.
    QString playbackStatus() const;
    QVariantMap metadata() const { return metadata_; }
    double rate() const;
    qint64 positionMicroseconds() const;
    void command(RemoteCommand command);

private:
    QVariantMap buildMetadata();
    QString artworkUrl();
    void announce(const QVariantMap& changed);

    QDBusConnection bus_;
    QString service_;
    bool registered_ = false;
    std::optional<NowPlayingInfo> info_;
    QVariantMap metadata_;
    CommandHandler handler_;
    quint64 track_ = 0;
    QStringList trackIdentity_;
    qint64 artworkKey_ = 0;
    QString artworkFile_;
};

}  // namespace varnoli::platform
