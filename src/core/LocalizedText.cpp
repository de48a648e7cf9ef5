/*
 * Loads the string table from the library's resources into a hash at the first lookup and answers
 * every later lookup from it; tableKey turns an enumeration's raw value into the key form the
 * table uses.
 */
#include "core/LocalizedText.h"

#include "core/LibraryResources.h"
#include "core/Log.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli {

namespace {

const QString kStringTable = QStringLiteral(":/varnoli/strings/Localizable.json");

QHash<QString, QString> readStringTable() {
    loadLibraryResources();
    QFile file(kStringTable);
    // A missing or unreadable table is logged and gives an empty table, so every lookup then
    // returns its key.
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
    // A function-local static: the file is read once, at the first call, and its initialisation is
    // thread-safe.
    static const QHash<QString, QString> table = readStringTable();
    return table.value(key, key);
}

QString tableKey(QStringView rawValue) {
    if (rawValue.isEmpty()) {
        return {};
    }
    return rawValue.first(1).toString().toUpper().append(rawValue.sliced(1));
}

}  // namespace varnoli
