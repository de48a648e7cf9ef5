#include "ui/ImageAssets.h"

#include <QDir>
#include <QHash>

namespace varnoli::ui {

QImage imageNamed(const QString& name) {
    static const bool registered = [] {
        QDir::addSearchPath(QString::fromLatin1(kImageAssetPrefix), QStringLiteral(":/varnoli/images"));
        return true;
    }();
    Q_UNUSED(registered);
    // Rows ask for the same few icons again and again.
    static QHash<QString, QImage> found;
    if (name.isEmpty()) {
        return {};
    }
    if (const auto it = found.constFind(name); it != found.constEnd()) {
        return *it;
    }
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        const QImage image(QString::fromLatin1(kImageAssetPrefix) + u':' + name +
                           QString::fromLatin1(extension));
        if (!image.isNull()) {
            found.insert(name, image);
            return image;
        }
    }
    return {};
}

}  // namespace varnoli::ui
