// The identifier text rule against the standard library's reading of the
// same text: an optional sign and decimal digits only, within 64 bits.
#include "support/Fuzzing.h"

#include "models/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace varnoli {
namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

std::optional<qint64> referenceReading(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative || text.starts_with('+') ? 1 : 0);
    if (digits.empty() || !std::ranges::all_of(digits, isDigit)) {
        return std::nullopt;
    }
    // from_chars takes a "-" (so the most negative value fits) but no "+".
    const std::string_view number = negative ? text : digits;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{} || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace
}  // namespace varnoli

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const QString text = varnoli::fuzz::utf8Text(data, size);
    const QByteArray utf8 = text.toUtf8();
    const std::optional<qint64> expected =
        varnoli::referenceReading({utf8.constData(), static_cast<std::size_t>(utf8.size())});
    varnoli::fuzz::require(varnoli::decimalInteger(text) == expected,
                           "the text reads as the standard library reads it");
    return 0;
}
