/*
 * Parses a whole text as a signed 64-bit decimal integer, rejecting blanks, non-ASCII digits and
 * overflow.
 */
#include "models/DecimalText.h"

#include <limits>

namespace varnoli {

std::optional<qint64> decimalInteger(QStringView text) {
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    // An empty text, or a lone sign, is not a number.
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // Accumulated as a negative number so that the most negative value fits.
    qint64 value = 0;
    for (const QChar character : text) {
        if (character < u'0' || character > u'9') {
            return std::nullopt;
        }
        const qint64 digit = character.unicode() - u'0';
        // Both steps check for overflow. For example, "-9223372036854775808" reaches the minimum
        // exactly, and one more digit overflows the multiplication.
        if (__builtin_mul_overflow(value, 10, &value) || __builtin_sub_overflow(value, digit, &value)) {
            return std::nullopt;
        }
    }
    if (negative) {
        return value;
    }
    // The minimum has no positive counterpart, so "+9223372036854775808" fails here.
    if (value == std::numeric_limits<qint64>::min()) {
        return std::nullopt;
    }
    return -value;
}

}  // namespace varnoli
