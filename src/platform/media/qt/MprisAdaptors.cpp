/*
 * Bus-facing adaptors that read their property values from the now-playing center and turn each
 * transport method call into a RemoteCommand, which the center passes to its installed handler.
 * Both adaptors are QObject children of the center, so they are deleted with it. The root adaptor
 * adds only the application's name.
 */
#include "platform/media/qt/MprisAdaptors.h"

#include "platform/media/qt/MprisNowPlayingCenter.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace varnoli::platform {

MprisRootAdaptor::MprisRootAdaptor(MprisNowPlayingCenter* center) : QDBusAbstractAdaptor(center) {}

// Prefers the display name and falls back to the plain application name when no display name was
// set.
QString MprisRootAdaptor::identity() const {
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisNowPlayingCenter* center)
    : QDBusAbstractAdaptor(center), center_(center) {}

QString MprisPlayerAdaptor::playbackStatus() const {
    return center_->playbackStatus();
}

double MprisPlayerAdaptor::rate() const {
    return center_->rate();
}

QVariantMap MprisPlayerAdaptor::metadata() const {
    return center_->metadata();
}

qlonglong MprisPlayerAdaptor::position() const {
    // MPRIS positions are in microseconds, so the center converts the elapsed seconds.
    return center_->positionMicroseconds();
}

void MprisPlayerAdaptor::Play() {
    center_->command(RemoteCommand::play);
}

void MprisPlayerAdaptor::Pause() {
    center_->command(RemoteCommand::pause);
}

void MprisPlayerAdaptor::PlayPause() {
    center_->command(RemoteCommand::togglePlayPause);
}

void MprisPlayerAdaptor::Stop() {
    center_->command(RemoteCommand::stop);
}

void MprisPlayerAdaptor::Next() {
    center_->command(RemoteCommand::nextTrack);
}

void MprisPlayerAdaptor::Previous() {
    center_->command(RemoteCommand::previousTrack);
}

}  // namespace varnoli::platform
