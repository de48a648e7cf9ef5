#include "platform/HostSettings.h"

#include <QCoreApplication>

namespace varnoli::platform {

std::unique_ptr<QSettings> openHostSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QCoreApplication::organizationName(),
                                       QCoreApplication::applicationName());
}

}  // namespace varnoli::platform
