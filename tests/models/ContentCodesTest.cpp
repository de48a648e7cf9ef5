/*
 * Checks how ContentType and Design read and write their text codes, both directly and inside
 * JSON. ContentType upper-cases the text, maps any text starting with PD or VD to the podcast
 * kinds, matches other codes whole and reads anything else as unknown. Design::fromRawValue needs
 * an exact, case-sensitive match and returns nothing for other text. Through JSON, both types
 * accept any text, with unknown text becoming the unknown case. Decoding fails only when the value
 * is not text.
 */
#include "ModelTestSupport.h"

#include "models/ContentCodesJson.h"
#include "models/ContentType.h"
#include "models/Design.h"

namespace varnoli {
namespace {

struct Reading {
    const char16_t* text;
    ContentType::Case expected;
};

// For example, "pdx" upper-cases to "PDX" and starts with PD, so it reads as podcast. "PSX" and
// "SS" match no code whole, so they read as unknown. Spaces are not trimmed.
TEST(ContentTypeReading, IsUpperCasedCutToTheKindAndNeverFails) {
    const Reading readings[] = {
        {u"s", ContentType::s},
        {u"S", ContentType::s},
        {u"b", ContentType::banner},
        {u"P", ContentType::p},
        {u"V", ContentType::v},
        {u"a", ContentType::a},
        {u"r", ContentType::r},
        {u"ps", ContentType::ps},
        {u"Pe", ContentType::pe},
        {u"PT", ContentType::pt},
        {u"pd", ContentType::podcast},
        {u"Pd", ContentType::podcast},
        {u"PDJG", ContentType::podcast},
        {u"pdx", ContentType::podcast},
        {u"PD1", ContentType::podcast},
        {u"vd", ContentType::videoPodcast},
        {u"VDS", ContentType::videoPodcast},
        {u"PSX", ContentType::unknown},
        {u"SS", ContentType::unknown},
        {u" S", ContentType::unknown},
        {u"S ", ContentType::unknown},
        {u"", ContentType::unknown},
        {u"unknown", ContentType::unknown},
        {u"UNKNOWN", ContentType::unknown},
        // A combining mark makes "D\u0301" one character, so this is no "PD…" code.
        {u"PD\u0301", ContentType::unknown},
    };
    for (const Reading& reading : readings) {
        const QString text = QString::fromUtf16(reading.text);
        EXPECT_EQ(ContentType(text), reading.expected) << text.toStdString();
    }
}

TEST(ContentTypeReading, EveryCodeReadsBackAsItsCase) {
    // Listed in the enum's order from a to unknown, so each case's integer value indexes its code.
    const QStringList codes{"A", "P", "R", "S", "PD", "VD", "PS", "PE", "PT", "V", "B", "unknown"};
    for (int kind = ContentType::a; kind <= ContentType::unknown; ++kind) {
        const ContentType type(static_cast<ContentType::Case>(kind));
        EXPECT_EQ(type.rawValue(), codes[kind]);
        // Reading each written code must give the same case back.
        EXPECT_EQ(ContentType(type.rawValue()), type) << codes[kind].toStdString();
    }
}

TEST(DesignReading, MatchesExactlyWithLetterCase) {
    const std::pair<const char*, std::optional<Design::Case>> readings[] = {
        {"Artist", Design::artist},
        {"Playlist", Design::playlist},
        {"Release", Design::release},
        {"Track", Design::track},
        {"Podcast", Design::podcast},
        {"SmallVideo", Design::video},
        {"pivorell", Design::pivorell},
        {"download", Design::download},
        {"PodcastLive", Design::podcastLive},
        {"Show", Design::podcastShow},
        {"Discover", Design::discover},
        {"unknown", Design::unknown},
        {"artist", std::nullopt},
        {"Video", std::nullopt},
        {"Download", std::nullopt},
        {"", std::nullopt},
        {"Show ", std::nullopt},
    };
    for (const auto& [text, expected] : readings) {
        const std::optional<Design> design = Design::fromRawValue(QString::fromLatin1(text));
        EXPECT_EQ(design.has_value(), expected.has_value()) << text;
        // Value and text are compared only when a case was both read and expected.
        if (design && expected) {
            EXPECT_EQ(*design, *expected) << text;
            // rawValue must give back the exact text, letter case included.
            EXPECT_EQ(design->rawValue(), text);
        }
    }
}

// Both codes sit in a reply as one text; wrapping them in a one-key model
// exercises exactly that.
template <class Code>
struct Holder {
    Code code;
    // A single field named code, so decode errors report the path "code".
    static constexpr auto jsonFields() { return std::tuple{json::field("code", &Holder::code)}; }
};

TEST(ContentCodesJson, TextsDecodeTolerantlyAndEncodeAsTheirCode) {
    const auto podcast = json::decode<Holder<ContentType>>(R"({"code":"pdjg"})");
    ASSERT_TRUE(podcast);
    EXPECT_EQ(podcast->code, ContentType::podcast);
    // Encoding writes only the case's code, so "pdjg" comes back as "PD".
    EXPECT_EQ(json::encode(*podcast), R"({"code":"PD"})");

    const auto other = json::decode<Holder<ContentType>>(R"({"code":"Album"})");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->code, ContentType::unknown);

    const auto design = json::decode<Holder<Design>>(R"({"code":"Banner"})");
    ASSERT_TRUE(design);
    // Through JSON, Design is tolerant: "Banner" becomes unknown instead of failing, and unknown
    // encodes as "unknown".
    EXPECT_EQ(design->code, Design::unknown);
    EXPECT_EQ(json::encode(*design), R"({"code":"unknown"})");

    // Every Design case survives an encode and decode round trip.
    for (int kind = Design::artist; kind <= Design::unknown; ++kind) {
        const Holder<Design> holder{static_cast<Design::Case>(kind)};
        const auto back = json::decode<Holder<Design>>(json::encode(holder));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->code, holder.code);
    }
}

TEST(ContentCodesJson, OnlyANonTextValueFails) {
    for (const char* body : {R"({"code":null})", R"({"code":1})", R"({"code":true})", R"({"code":["S"]})",
                             R"({"code":{}})", R"({})"}) {
        const auto type = json::decode<Holder<ContentType>>(body);
        ASSERT_FALSE(type) << body;
        // The error names the field that failed.
        EXPECT_EQ(type.error().path, "code");
        EXPECT_FALSE(json::decode<Holder<Design>>(body)) << body;
    }
}

}  // namespace
}  // namespace varnoli
