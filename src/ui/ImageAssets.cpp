/*
 * Finds image assets by name on a Qt search path, trying each known extension in turn, and keeps
 * each successful read in a static hash keyed by name and size. imageNamed registers the library's
 * resource folder on its first call and then checks the hash before reading. tinted recolours an
 * image while keeping each pixel's alpha.
 */
#include "ui/ImageAssets.h"

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace varnoli::ui {

namespace {

// Drawn assets first: they scale without blurring.
constexpr QStringView kExtensions[] = {u".svg", u".png", u".jpg", u".jpeg"};

// The size is part of the key because the same asset read at two sizes gives two different images.
struct AssetKey {
    QString name;
    QSize size;

    bool operator==(const AssetKey&) const = default;
};

size_t qHash(const AssetKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.name, key.size.width(), key.size.height());
}

QImage readAsset(const QString& name, const QSize& size) {
    // The search-path form "prefix:name"; each extension is appended in turn, as in
    // "varnoli-images:more.svg".
    const QString path = QString::fromLatin1(kImageAssetPrefix) + u':' + name;
    for (const QStringView extension : kExtensions) {
        QImageReader reader(path + extension.toString());
        if (!reader.canRead()) {
            continue;
        }
        // Setting the scaled size before read() lets an SVG render at that size rather than be
        // scaled afterwards; an empty size keeps the file's own.
        if (!size.isEmpty()) {
            reader.setScaledSize(size);
        }
        // A file that can be opened but fails to decode falls through to the next extension.
        if (QImage image = reader.read(); !image.isNull()) {
            return image;
        }
    }
    return {};
}

}  // namespace

QImage imageNamed(const QString& name, const QSize& size) {
    // A function-local static, so the search path is added once, on the first call.
    static const bool registered = [] {
        QDir::addSearchPath(QString::fromLatin1(kImageAssetPrefix), QStringLiteral(":/varnoli/images"));
        return true;
    }();
    Q_UNUSED(registered);
    if (name.isEmpty()) {
        return {};
    }
    // Rows ask for the same few icons at the same few sizes again and again.
    static QHash<AssetKey, QImage> found;
    const AssetKey key{name, size};
    if (const auto it = found.constFind(key); it != found.constEnd()) {
        return *it;
    }
    QImage image = readAsset(name, size);
    // Failed reads are not cached, so a missing asset is searched for again on each call and is
    // found once a folder holding it is added.
    if (!image.isNull()) {
        found.insert(key, image);
    }
    return image;
}

QImage tinted(const QImage& image, const QColor& color) {
    QImage painted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter tint(&painted);
    // SourceIn keeps the destination's alpha and takes the fill's colour, so transparent pixels
    // stay transparent.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(painted.rect(), color);
    return painted;
}

}  // namespace varnoli::ui
