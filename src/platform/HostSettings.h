#pragma once

#include <QSettings>

#include <memory>

namespace varnoli::platform {

// The host application's own settings store: an INI file under the user's
// configuration folder, named after the application's organisation and name.
// The library only reads the host's settings there; its own values live in
// its own store (LibrarySettings.h).
std::unique_ptr<QSettings> openHostSettings();

// A value the host configures: the environment variable when set (tests and
// the demo use it), else the host's "varnoli/<key>", else `defaultValue`.
QString configuredValue(const QSettings& hostSettings, const char* key, const char* environmentVariable,
                        const QString& defaultValue);

}  // namespace varnoli::platform
