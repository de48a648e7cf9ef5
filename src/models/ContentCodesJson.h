#pragma once

// JSON form of the two content codes: one text value each. Reading is as
// tolerant as the codes themselves; only a value that is not a text fails.

#include "models/ContentType.h"
#include "models/Design.h"
#include "platform/json/Codec.h"

namespace varnoli::json {

template <>
struct Codec<ContentType> {
    static bool decode(Value value, ContentType& out, DecodeError& error);
    static void encode(ContentType value, Writer& writer);
};

// A design text that matches no case reads as `unknown`.
template <>
struct Codec<Design> {
    static bool decode(Value value, Design& out, DecodeError& error);
    static void encode(Design value, Writer& writer);
};

}  // namespace varnoli::json
