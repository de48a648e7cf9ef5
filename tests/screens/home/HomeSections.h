#pragma once

// Home items and sections built in code for the feed's tests.

#include "models/feature/HomeResponse.h"

namespace varnoli::test {

// Without a picture, so showing it asks no server.
inline PatchModel homeItem(const QString& id, std::optional<QString> contentType = QStringLiteral("S")) {
    PatchModel item;
    item.contentID = id;
    item.title = QStringLiteral("Title ") + id;
    item.artist = QStringLiteral("Artist ") + id;
    item.contentType = std::move(contentType);
    return item;
}

inline Patch homeSection(Design design, const QString& code, int items = 3,
                         const QString& contentType = QStringLiteral("S")) {
    Patch section;
    section.name = QStringLiteral("Section ") + code;
    section.code = code;
    section.contentType = contentType;
    section.design = design;
    for (int at = 0; at < items; ++at) {
        section.data << homeItem(code + QString::number(at));
    }
    return section;
}

}  // namespace varnoli::test
