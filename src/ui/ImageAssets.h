#pragma once

#include <QImage>
#include <QString>

namespace varnoli::ui {

// The search-path prefix of the library's images. The library's resources
// are found under ":/varnoli/images"; a host or test may add folders with
// QDir::addSearchPath(kImageAssetPrefix, folder).
inline constexpr char kImageAssetPrefix[] = "varnoli-images";

// The image of an asset name ("play_button"), as a PNG or JPEG
// file of that name on the asset search path; a null image when there is none.
// GUI thread only.
QImage imageNamed(const QString& name);

}  // namespace varnoli::ui
