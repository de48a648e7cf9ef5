#pragma once

#include <QSettings>

#include <memory>

namespace varnoli::platform {

// The library's own settings store: an INI file in the library's folder,
// readable by its owner only. The library keeps its values here, never in
// the host's settings.
std::unique_ptr<QSettings> openLibrarySettings();

}  // namespace varnoli::platform
