// Writes the libFuzzer dictionary the fuzz targets share: every key of every
// reply model's table, nested models included, as a quoted JSON key; every
// content-type code and design text; and the pieces of text that readers of
// outside text must take apart correctly. Keys and codes come from the
// tables themselves, so the dictionary never falls behind the models.
//
//     varnoli-fuzz-dictionary <output file>
#include "EveryReply.h"

#include "models/ContentType.h"
#include "models/Design.h"
#include "platform/json/Codec.h"

#include <QList>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace varnoli {
namespace {

// The model a member holds, through optionals and lists.
template <class T>
struct Held {
    using Type = T;
};
template <class T>
struct Held<std::optional<T>> : Held<T> {};
template <class T>
struct Held<QList<T>> : Held<T> {};

template <json::CodedModel Model>
void collectKeys(std::set<std::string>& keys);

template <class Model, class Member>
void collectKey(const json::Field<Model, Member>& field, std::set<std::string>& keys) {
    keys.insert('"' + std::string(field.key) + '"');
    if constexpr (json::CodedModel<typename Held<Member>::Type>) {
        collectKeys<typename Held<Member>::Type>(keys);
    }
}

template <json::CodedModel Model>
void collectKeys(std::set<std::string>& keys) {
    std::apply([&](const auto&... field) { (collectKey(field, keys), ...); }, Model::jsonFields());
}

template <class Kind>
void collectTexts(std::set<std::string>& entries) {
    for (int value = 0; value <= Kind::unknown; ++value) {
        entries.insert(Kind(static_cast<typename Kind::Case>(value)).rawValue().toStdString());
    }
}

// A byte-order mark, a character outside the Basic Multilingual Plane (a
// surrogate pair in UTF-16) and its JSON escape, spaces and a control beyond
// ASCII, an escaped separator.
constexpr std::string_view kTextEdges[] = {
    "\xEF\xBB\xBF", "\xF0\x9F\x98\x80", "\\ud83d\\ude00", "\xC2\xA0",
    "\xE3\x80\x80", "\xE2\x80\xA8",     "\xC2\x85",       "%2F",
};

// One dictionary line: the entry in quotes, anything but plain printable
// characters escaped.
std::string dictionaryLine(std::string_view entry) {
    std::string line = "\"";
    for (const unsigned char character : entry) {
        if (character >= 0x20 && character < 0x7f && character != '"' && character != '\\') {
            line += static_cast<char>(character);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", character);
            line += escaped;
        }
    }
    return line + "\"\n";
}

}  // namespace
}  // namespace varnoli

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    std::set<std::string> entries;
    varnoli::test::forEveryReply(
        [&]<class Model>(const varnoli::test::Reply<Model>&) { varnoli::collectKeys<Model>(entries); });
    varnoli::collectTexts<varnoli::ContentType>(entries);
    varnoli::collectTexts<varnoli::Design>(entries);
    entries.insert(std::begin(varnoli::kTextEdges), std::end(varnoli::kTextEdges));

    std::ofstream out(argv[1]);
    for (const std::string& entry : entries) {
        out << varnoli::dictionaryLine(entry);
    }
    return out ? 0 : 1;
}
