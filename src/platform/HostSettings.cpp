/*
 * Opens the host's INI settings and resolves a configured value from the environment first, then
 * the settings, then a default.
 */
#include "platform/HostSettings.h"

#include <QCoreApplication>

namespace varnoli::platform {

std::unique_ptr<QSettings> openHostSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QCoreApplication::organizationName(),
                                       QCoreApplication::applicationName());
}

QString configuredValue(const QSettings& hostSettings, const char* key, const char* environmentVariable,
                        const QString& defaultValue) {
    // A variable that is set but empty still wins, and the result is an empty string.
    if (qEnvironmentVariableIsSet(environmentVariable)) {
        return qEnvironmentVariable(environmentVariable);
    }
    return hostSettings.value(QStringLiteral("varnoli/") + QLatin1String(key), defaultValue).toString();
}

}  // namespace varnoli::platform
