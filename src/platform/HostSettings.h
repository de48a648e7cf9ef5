#pragma once

#include <QSettings>

#include <memory>

namespace varnoli::platform {

// The host application's own settings store: an INI file under the user's
// configuration folder, named after the application's organisation and name.
// The library only reads the host's settings there; its own values live in
// its own store (LibrarySettings.h).
std::unique_ptr<QSettings> openHostSettings();

}  // namespace varnoli::platform
