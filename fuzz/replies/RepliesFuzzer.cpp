// Every reply model reads any body without a memory or undefined-behaviour
// fault. A body it accepts encodes to JSON that decodes to the same values
// (encoding the second decode gives the same bytes), and every text it keeps
// is a text of the body, unchanged.
#include "EveryReply.h"
#include "support/Fuzzing.h"

#include "models/ContentType.h"
#include "models/Design.h"
#include "platform/json/Codec.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace varnoli {
namespace {

using Texts = std::set<std::string>;

// The text values of a JSON body, keys left out, as a second parser reads
// them; nothing when it reads no JSON there.
std::optional<Texts> textValues(QByteArrayView body) {
    using Json = nlohmann::json;
    Texts texts;
    const auto collect = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::value && parsed.is_string()) {
            texts.insert(parsed.get<std::string>());
        }
        return true;
    };
    if (Json::parse(body.begin(), body.end(), collect, /*allow_exceptions=*/false).is_discarded()) {
        return std::nullopt;
    }
    return texts;
}

// Codes are read tolerantly and written in their own spelling.
bool isCodeText(const std::string& text) {
    const QString code = QString::fromStdString(text);
    return ContentType(code).rawValue() == code || Design::fromRawValue(code);
}

template <class Model>
void roundTrip(QByteArrayView body, const std::optional<Texts>& bodyTexts, std::string_view name) {
    const auto decoded = json::decode<Model>(body);
    if (!decoded) {
        return;
    }
    const QByteArray encoded = json::encode(*decoded);
    const auto again = json::decode<Model>(encoded);
    fuzz::require(again.has_value(), "its encoding decodes again", name);
    fuzz::require(json::encode(*again) == encoded, "its encoding decodes to the same values", name);
    if (bodyTexts) {
        const std::optional<Texts> kept = textValues(encoded);
        fuzz::require(kept && std::ranges::all_of(*kept,
                                                  [&](const std::string& text) {
                                                      return bodyTexts->contains(text) || isCodeText(text);
                                                  }),
                      "every text it keeps is a text of the body, unchanged", name);
    }
}

}  // namespace
}  // namespace varnoli

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const QByteArrayView body = varnoli::fuzz::bytes(data, size);
    const std::optional<varnoli::Texts> bodyTexts = varnoli::textValues(body);
    varnoli::test::forEveryReply([&]<class Model>(const varnoli::test::Reply<Model>& reply) {
        varnoli::roundTrip<Model>(body, bodyTexts, reply.name);
    });
    return 0;
}
