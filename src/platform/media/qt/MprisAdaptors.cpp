#include "platform/media/qt/MprisAdaptors.h"

#include "platform/media/qt/MprisNowPlayingCenter.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace varnoli::platform {

using Subtype = ui::Event::Subtype;

MprisRootAdaptor::MprisRootAdaptor(MprisNowPlayingCenter* center) : QDBusAbstractAdaptor(center) {}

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
    return center_->positionMicroseconds();
}

void MprisPlayerAdaptor::Play() {
    center_->command(Subtype::RemoteControlPlay);
}

void MprisPlayerAdaptor::Pause() {
    center_->command(Subtype::RemoteControlPause);
}

void MprisPlayerAdaptor::PlayPause() {
    center_->command(Subtype::RemoteControlTogglePlayPause);
}

void MprisPlayerAdaptor::Stop() {
    center_->command(Subtype::RemoteControlStop);
}

void MprisPlayerAdaptor::Next() {
    center_->command(Subtype::RemoteControlNextTrack);
}

void MprisPlayerAdaptor::Previous() {
    center_->command(Subtype::RemoteControlPreviousTrack);
}

}  // namespace varnoli::platform
