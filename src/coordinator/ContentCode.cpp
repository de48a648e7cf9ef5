#include "coordinator/ContentCode.h"

#include "models/ContentType.h"
#include "models/DecimalText.h"
#include "platform/Text.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>

namespace varnoli {

namespace {

// Qt's strict mode still accepts a code without its padding; the codes are
// shared padded, so anything else is refused.
std::optional<QByteArray> strictBase64(QStringView text) {
    const QByteArray ascii = text.toLatin1();
    if (ascii.size() % 4 != 0) {
        return std::nullopt;
    }
    auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return std::nullopt;
    }
    return std::move(decoded.decoded);
}

// A kind is a code word: letters and digits of ASCII only, so its last two
// code units are two whole characters and nothing odd reaches a request.
bool isKindWord(QStringView kind) {
    return std::ranges::all_of(kind, [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    });
}

QString podcastType(const QString& kind) {
    return kind.right(2).toUpper();
}

}  // namespace

std::optional<QString> contentCodeText(QStringView rcCode) {
    const std::optional<QByteArray> bytes = strictBase64(rcCode);
    const std::optional<QString> text = bytes ? platform::strictUtf8(*bytes) : std::nullopt;
    // A byte-order mark would become part of the identifier.
    if (!text || text->startsWith(QChar::ByteOrderMark)) {
        return std::nullopt;
    }
    return text;
}

std::optional<ContentCode> parseContentCode(const QString& text) {
    const QStringList pieces = text.split(u'_', Qt::SkipEmptyParts);
    if (pieces.size() != 2) {
        return std::nullopt;
    }
    const QString& id = pieces[0];
    const QString& kind = pieces[1];
    if (!isKindWord(kind)) {
        return std::nullopt;
    }
    using Kind = ContentCode::Kind;
    if (kind.toLower() == u"patch") {
        return ContentCode{Kind::patch, id, {}};
    }
    // An identifier of 0 names a podcast show, whatever the kind says.
    if (decimalInteger(id) == 0) {
        return ContentCode{Kind::podcastShow, id, podcastType(kind)};
    }
    switch (ContentType(kind)) {
        case ContentType::s:
            return ContentCode{Kind::song, id, {}};
        case ContentType::a:
            return ContentCode{Kind::artist, id, {}};
        case ContentType::r:
            return ContentCode{Kind::album, id, {}};
        case ContentType::p:
            return ContentCode{Kind::playlist, id, {}};
        case ContentType::podcast:
            return ContentCode{Kind::podcastEpisode, id, podcastType(kind)};
        default:
            return ContentCode{Kind::unrecognised, id, {}};
    }
}

}  // namespace varnoli
