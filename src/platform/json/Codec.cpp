/*
 * The out-of-line parts of the strict JSON codec: the error helpers every codec shares, the body
 * parse behind decode<T>, and the two number codecs.
 */
#include "platform/json/Codec.h"

namespace varnoli::json {

namespace detail {

// Clears any earlier path so the path that prependKey and prependIndex build while unwinding
// starts at the failing value; it always returns false so callers can return its result directly.
bool fail(DecodeError& error, QString reason) {
    error.path.clear();
    error.reason = std::move(reason);
    return false;
}

// Gives texts such as "expected a string, found a number".
bool typeMismatch(Value value, const char* expected, DecodeError& error) {
    return fail(error,
                QStringLiteral("expected %1, found %2").arg(QLatin1String(expected), typeName(value.type())));
}

std::expected<Document, DecodeError> parseBody(QByteArrayView body) {
    // An empty body gets its own reason instead of the parser's message; both errors carry an
    // empty path, which description() reports as the top level.
    if (body.isEmpty()) {
        return std::unexpected(DecodeError{{}, QStringLiteral("the body is empty")});
    }
    auto document = Document::parse(body);
    if (!document) {
        return std::unexpected(DecodeError{{}, QStringLiteral("not valid JSON (%1)").arg(document.error())});
    }
    return std::move(*document);
}

}  // namespace detail

bool Codec<qint64>::decode(Value value, qint64& out, DecodeError& error) {
    constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53
    switch (value.type()) {
        case Value::Type::Integer:
            out = value.toInt64();
            return true;
        // The parser marks an integer UnsignedInteger only when it is above the signed 64-bit
        // maximum, so this case never fits a qint64.
        case Value::Type::UnsignedInteger:
            return detail::fail(error, QStringLiteral("integer out of the signed 64-bit range"));
        case Value::Type::Real: {
            const double real = value.toDouble();
            // Example: 2.5 fails here, 1e3 passes as 1000, and 1e20 is whole but fails the next
            // check.
            if (std::trunc(real) != real) {
                return detail::fail(error, QStringLiteral("a fraction where an integer is required"));
            }
            // Beyond 2^53 a double cannot hold every whole number, so the number as written may
            // not be the one stored.
            if (std::fabs(real) > kLargestExactWhole) {
                return detail::fail(error, QStringLiteral("number too large to be an exact integer"));
            }
            out = static_cast<qint64>(real);
            return true;
        }
        default:
            return detail::typeMismatch(value, "an integer", error);
    }
}

bool Codec<double>::decode(Value value, double& out, DecodeError& error) {
    switch (value.type()) {
        // Integers are widened, so one above 2^53 may be rounded.
        case Value::Type::Integer:
        case Value::Type::UnsignedInteger:
        case Value::Type::Real:
            out = value.toDouble();
            return true;
        default:
            return detail::typeMismatch(value, "a number", error);
    }
}

}  // namespace varnoli::json
