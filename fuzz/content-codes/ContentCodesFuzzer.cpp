// Content codes from the host: the input is both a code as handed over and
// the text a code carries.
#include "support/Fuzzing.h"

#include "coordinator/ContentCode.h"

#include <QByteArray>

#include <algorithm>

namespace varnoli {
namespace {

bool isBase64Character(QChar character) {
    return (character >= u'A' && character <= u'Z') || (character >= u'a' && character <= u'z') ||
           (character >= u'0' && character <= u'9') || character == u'+' || character == u'/' ||
           character == u'=';
}

// A code is taken only in padded Base64 without anything else in it.
void checkCodeText(const QString& code) {
    if (!contentCodeText(code)) {
        return;
    }
    fuzz::require(code.size() % 4 == 0, "an accepted code is padded to whole groups of four");
    fuzz::require(std::ranges::all_of(code, isBase64Character), "an accepted code holds only Base64");
}

// The text a code carries comes back byte for byte, or the code is refused
// because the text is not UTF-8 or starts with a byte-order mark.
std::optional<QString> checkCarriedText(QByteArrayView bytes) {
    const QByteArray text = bytes.toByteArray();
    const std::optional<QString> carried = contentCodeText(QString::fromLatin1(text.toBase64()));
    if (carried) {
        fuzz::require(carried->toUtf8() == text, "a code gives back its text unchanged");
    } else {
        fuzz::require(!bytes.isValidUtf8() || text.startsWith("\xEF\xBB\xBF"),
                      "a code of UTF-8 text is refused only for a leading byte-order mark");
    }
    return carried;
}

void checkParsed(const QString& text) {
    const std::optional<ContentCode> code = parseContentCode(text);
    if (!code) {
        return;
    }
    fuzz::require(!code->id.isEmpty() && !code->id.contains(u'_') && text.contains(code->id),
                  "the identifier is a piece of the text between underscores");
    const bool podcast =
        code->kind == ContentCode::Kind::podcastShow || code->kind == ContentCode::Kind::podcastEpisode;
    fuzz::require(podcast || code->podcastType.isEmpty(), "only a podcast has a podcast type");
    fuzz::require(QStringView(code->podcastType).isValidUtf16(), "the podcast type is whole characters");
}

}  // namespace
}  // namespace varnoli

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const QString text = varnoli::fuzz::utf8Text(data, size);
    varnoli::checkCodeText(text);
    const std::optional<QString> carried = varnoli::checkCarriedText(varnoli::fuzz::bytes(data, size));
    varnoli::checkParsed(carried.value_or(text));
    return 0;
}
