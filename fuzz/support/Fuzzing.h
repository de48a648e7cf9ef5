#pragma once

// What every fuzz target uses: its input as bytes or as text, and a way to
// check a property of what the library made of it.

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace varnoli::fuzz {

// A property every input must keep. A broken one aborts, which libFuzzer
// reports as a crash and saves the input that broke it. `subject` names what
// broke it when one target checks several things.
inline void require(bool holds, std::string_view property, std::string_view subject = {}) {
    if (!holds) {
        std::fprintf(stderr, "Broken property%s%.*s: %.*s\n", subject.empty() ? "" : " of ",
                     static_cast<int>(subject.size()), subject.data(), static_cast<int>(property.size()),
                     property.data());
        std::abort();
    }
}

// The fuzzer's bytes as they reach the library from outside: bytes of a body
// or of a code.
inline QByteArrayView bytes(const unsigned char* data, std::size_t size) {
    return {data, static_cast<qsizetype>(size)};
}

// Bytes as UTF-8 text, a leading byte-order mark kept as a character (Qt's
// shortcuts drop it) and a malformed sequence replaced.
inline QString utf8Text(QByteArrayView utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

inline QString utf8Text(const unsigned char* data, std::size_t size) {
    return utf8Text(bytes(data, size));
}

}  // namespace varnoli::fuzz
