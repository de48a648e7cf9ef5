#include "core/LocalizedText.h"

#include "core/Log.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

// Outside the namespace: Q_INIT_RESOURCE declares its function in the
// enclosing one. A static build drops the resources unless something names them.
static void loadLibraryResources() {
    Q_INIT_RESOURCE(varnoli);
}

namespace varnoli {

namespace {

const QString kStringTable = QStringLiteral(":/varnoli/strings/Localizable.json");

QHash<QString, QString> readStringTable() {
    loadLibraryResources();
    QFile file(kStringTable);
    if (!file.open(QIODevice::ReadOnly)) {
        log(LogLevel::alert, QStringLiteral("String table missing: ") + kStringTable);
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        log(LogLevel::alert, QStringLiteral("String table unreadable: ") + error.errorString());
        return {};
    }
    QHash<QString, QString> table;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString()) {
            table.insert(it.key(), it.value().toString());
        }
    }
    return table;
}

}  // namespace

QString localizedText(const QString& key) {
    static const QHash<QString, QString> table = readStringTable();
    return table.value(key, key);
}

}  // namespace varnoli
