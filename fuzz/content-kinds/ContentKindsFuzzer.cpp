// Content-type and design texts from replies: reading never fails, and what
// is read is a case whose own text reads back as the same case.
#include "support/Fuzzing.h"

#include "models/ContentType.h"
#include "models/Design.h"

namespace varnoli {
namespace {

void checkContentType(const QString& text) {
    const ContentType type(text);
    fuzz::require(ContentType(type.rawValue()) == type, "a content type's code reads as itself");
    if (type != ContentType::unknown) {
        // Podcast codes may carry a show code after their kind.
        fuzz::require(text.toUpper().startsWith(type.rawValue()),
                      "a known content type is named by the text");
    }
}

void checkDesign(const QString& text) {
    const std::optional<Design> design = Design::fromRawValue(text);
    fuzz::require(!design || design->rawValue() == text, "a design is read only from its exact text");
}

}  // namespace
}  // namespace varnoli

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const QString text = varnoli::fuzz::utf8Text(data, size);
    varnoli::checkContentType(text);
    varnoli::checkDesign(text);
    return 0;
}
