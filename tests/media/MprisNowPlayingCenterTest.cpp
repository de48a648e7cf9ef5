/*
 * Checks the MPRIS now-playing center over a private D-Bus session bus. The center registers its
 * player on one connection, and a separate client connection calls it, reads its properties and
 * listens for PropertiesChanged. call() sends an asynchronous method call and waits for its reply.
 * property() wraps the standard Properties.Get call on the player interface, and metadata()
 * decodes the Metadata map from it. The fixture skips when no bus can be started. The last test
 * shows that a center without a bus still keeps the info it is given.
 */
#include "platform/media/qt/MprisNowPlayingCenter.h"

#include "PrivateSessionBus.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QUrl>

namespace varnoli::platform {
namespace {

using test::waitUntil;

// Builds an info with only a title and a rate. In these tests rate 1 reports Playing and rate 0
// reports Paused.
NowPlayingInfo titled(const QString& title, float rate) {
    NowPlayingInfo info;
    info.title = title;
    info.playbackRate = rate;
    return info;
}

// Hears the player's property changes on the bus.
class PropertiesListener final : public QObject {
    Q_OBJECT

public:
    QStringList changed;

public slots:
    // Collects only the names of changed properties. Each signal appends to the list, so tests
    // clear it between steps.
    void propertiesChanged(const QString&, const QVariantMap& properties, const QStringList&) {
        changed << properties.keys();
    }
};

class MprisTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty address means PrivateSessionBus found no dbus-daemon or read no address from
        // it.
        if (bus.address().isEmpty()) {
            GTEST_SKIP() << "no session bus can be started here";
        }
        // Client and player get separate connections, so every call and signal crosses the bus.
        client = bus.connect(QStringLiteral("mpris-client"));
        center = std::make_unique<MprisNowPlayingCenter>(bus.connect(QStringLiteral("mpris-player")));
        // If the player is not registered, none of the bus calls below can reach it.
        ASSERT_TRUE(center->isRegistered());
    }

    QDBusMessage call(const QString& interface, const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            center->serviceName(), MprisNowPlayingCenter::objectPath, interface, method);
        message.setArguments(arguments);
        // The call is asynchronous and polled with waitUntil, so the test does not block while the
        // player, served in this same process, answers.
        QDBusPendingCall pending = client.asyncCall(message);
        EXPECT_TRUE(waitUntil([&] { return pending.isFinished(); }));
        return pending.reply();
    }

    QVariant property(const QString& name) {
        const QDBusMessage reply =
            call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {MprisNowPlayingCenter::playerInterface, name});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        // Get returns the value wrapped in a D-Bus variant, so it is unwrapped here. After a
        // failed call this yields an empty QVariant, and the EXPECT above reports the error.
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    QVariantMap metadata() { return qdbus_cast<QVariantMap>(property(QStringLiteral("Metadata"))); }

    test::PrivateSessionBus bus;
    // A connection under an empty name with no bus behind it. SetUp replaces it with a real one.
    QDBusConnection client{QString()};
    std::unique_ptr<MprisNowPlayingCenter> center;
};

TEST_F(MprisTest, PublishesWhatPlays) {
    // Before any info is set, the player reports Stopped.
    EXPECT_EQ(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Stopped"));

    QImage cover(16, 16, QImage::Format_RGB32);
    cover.fill(Qt::darkCyan);
    NowPlayingInfo info = titled(QStringLiteral("Paper Boats"), 1);
    info.artist = QStringLiteral("The Lanterns");
    info.albumTitle = QStringLiteral("Harbour");
    info.albumTrackNumber = 3;
    info.artwork = cover;
    info.playbackDuration = 200.5;
    info.elapsedPlaybackTime = 12;
    center->setNowPlayingInfo(info);
    EXPECT_EQ(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
    // MPRIS times are in microseconds. An elapsed time of 12 s becomes 12,000,000, and a duration
    // of 200.5 s becomes 200,500,000.
    EXPECT_EQ(property(QStringLiteral("Position")).toLongLong(), 12'000'000);
    const QVariantMap shown = metadata();
    EXPECT_EQ(shown.value("xesam:title").toString(), QStringLiteral("Paper Boats"));
    EXPECT_EQ(shown.value("xesam:artist").toStringList(), QStringList{"The Lanterns"});
    EXPECT_EQ(shown.value("xesam:album").toString(), QStringLiteral("Harbour"));
    EXPECT_EQ(shown.value("xesam:trackNumber").toInt(), 3);
    EXPECT_EQ(shown.value("mpris:length").toLongLong(), 200'500'000);
    // The artwork is published as a file URL, and that file must load back as an image.
    const QString artFile = QUrl(shown.value("mpris:artUrl").toString()).toLocalFile();
    EXPECT_FALSE(QImage(artFile).isNull());
    // Any group or other permission bit set on the cover file fails the check.
    const QFileDevice::Permissions othersAccess = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ((QFile::permissions(artFile) & othersAccess).toInt(), 0) << "the artwork is the user's alone";

    // Rate 0 reports Paused, and an info without artwork removes the art URL from the metadata.
    center->setNowPlayingInfo(titled(QStringLiteral("Paper Boats"), 0));
    EXPECT_EQ(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
    EXPECT_FALSE(metadata().contains("mpris:artUrl"));
}

TEST_F(MprisTest, AnnouncesChangesAndATrackIdPerItem) {
    PropertiesListener listener;
    ASSERT_TRUE(client.connect(center->serviceName(), MprisNowPlayingCenter::objectPath,
                               QStringLiteral("org.freedesktop.DBus.Properties"),
                               QStringLiteral("PropertiesChanged"), &listener,
                               SLOT(propertiesChanged(QString, QVariantMap, QStringList))));

    center->setNowPlayingInfo(titled(QStringLiteral("One"), 1));
    // Setting the first info announces both Metadata and PlaybackStatus through PropertiesChanged.
    ASSERT_TRUE(waitUntil([&] { return listener.changed.contains("Metadata"); }));
    EXPECT_TRUE(listener.changed.contains("PlaybackStatus"));
    const QVariant firstTrack = metadata().value("mpris:trackid");

    listener.changed.clear();
    NowPlayingInfo later = titled(QStringLiteral("One"), 1);
    later.elapsedPlaybackTime = 5;
    // Only the elapsed time changes here, and no signal is expected for it. The next item's
    // Metadata change is what the wait below catches.
    center->setNowPlayingInfo(later);
    center->setNowPlayingInfo(titled(QStringLiteral("Two"), 1));
    ASSERT_TRUE(waitUntil([&] { return listener.changed.contains("Metadata"); }));
    EXPECT_EQ(listener.changed, QStringList{"Metadata"});  // the position alone is not announced
    // A new item gets a different track id object path from the one before.
    EXPECT_NE(metadata().value("mpris:trackid").value<QDBusObjectPath>().path(),
              firstTrack.value<QDBusObjectPath>().path());
}

TEST_F(MprisTest, TransportCommandsArriveAsRemoteCommands) {
    QList<RemoteCommand> received;
    // Each transport method called over D-Bus reaches the handler as the matching RemoteCommand,
    // in call order.
    center->setCommandHandler([&](RemoteCommand command) { received << command; });
    for (const char* method : {"Play", "Pause", "PlayPause", "Stop", "Next", "Previous"}) {
        call(MprisNowPlayingCenter::playerInterface, QString::fromLatin1(method));
    }
    using C = RemoteCommand;
    EXPECT_EQ(received,
              (QList<C>{C::play, C::pause, C::togglePlayPause, C::stop, C::nextTrack, C::previousTrack}));
}

TEST(MprisWithoutABus, OnlyKeepsTheInfo) {
    // A connection name with no bus behind it, so the player cannot register.
    MprisNowPlayingCenter center(QDBusConnection(QStringLiteral("no-bus-here")));
    EXPECT_FALSE(center.isRegistered());
    center.setNowPlayingInfo(titled(QStringLiteral("Kept"), 1));
    // The info is still stored and can be read back through nowPlayingInfo.
    EXPECT_EQ(center.nowPlayingInfo()->title, QStringLiteral("Kept"));
}

}  // namespace
}  // namespace varnoli::platform

#include "MprisNowPlayingCenterTest.moc"
