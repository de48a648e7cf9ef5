#include "platform/Text.h"

#include <QStringDecoder>

namespace varnoli::platform {

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

QStringDecoder utf8Decoder() {
    return QStringDecoder(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
}

}  // namespace

std::optional<QString> strictUtf8(QByteArrayView bytes) {
    QStringDecoder decoder = utf8Decoder();
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

QString validUtf8(QByteArrayView bytes) {
    // Only a leading mark is dropped, so the faster decoder serves all other text.
    if (!bytes.startsWith(kByteOrderMark)) {
        return QString::fromUtf8(bytes);
    }
    return utf8Decoder().decode(bytes);
}

}  // namespace varnoli::platform
