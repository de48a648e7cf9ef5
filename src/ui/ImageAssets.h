#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace varnoli::ui {

// The search-path prefix of the library's images. The library's resources
// are found under ":/varnoli/images"; a host or test may add folders with
// QDir::addSearchPath(kImageAssetPrefix, folder).
inline constexpr char kImageAssetPrefix[] = "varnoli-images";

// The image of an asset name ("more"): an SVG, PNG or JPEG file of that name
// on the asset search path, drawn at `size` pixels, or at the file's own size
// when `size` is empty. An SVG is rendered at the size asked for, so it stays
// crisp however large. A null image when there is no such file.
// GUI thread only.
QImage imageNamed(const QString& name, const QSize& size = {});

// `image` in `color`: each pixel takes the colour and keeps its own alpha.
QImage tinted(const QImage& image, const QColor& color);

}  // namespace varnoli::ui
