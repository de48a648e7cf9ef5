/*
 * Reads and writes the two content codes as one JSON text each. Decoding fails only when the value
 * is not a text, and the error then comes from the text codec.
 */
#include "models/ContentCodesJson.h"

namespace varnoli::json {

bool Codec<ContentType>::decode(Value value, ContentType& out, DecodeError& error) {
    QString text;
    if (!Codec<QString>::decode(value, text, error)) {
        return false;
    }
    out = ContentType(text);
    return true;
}

void Codec<ContentType>::encode(ContentType value, Writer& writer) {
    writer.value(value.rawValue());
}

bool Codec<Design>::decode(Value value, Design& out, DecodeError& error) {
    QString text;
    if (!Codec<QString>::decode(value, text, error)) {
        return false;
    }
    // The match is case-sensitive, so "artist" reads as unknown.
    out = Design::fromRawValue(text).value_or(Design::unknown);
    return true;
}

void Codec<Design>::encode(Design value, Writer& writer) {
    writer.value(value.rawValue());
}

}  // namespace varnoli::json
