/*
 * Checks that UTF-8 decoding keeps a leading byte-order mark as a character instead of stripping
 * it, for both the strict and the lenient decoder and inside JSON string values.
 */
#include "platform/Text.h"
#include "platform/json/Codec.h"

#include <gtest/gtest.h>

namespace varnoli::platform {
namespace {

const QString kMark(QChar::ByteOrderMark);

TEST(Text, KeepsALeadingByteOrderMark) {
    const QByteArray marked("\xef\xbb\xbfHi");
    EXPECT_EQ(strictUtf8(marked), kMark + QStringLiteral("Hi"));
    EXPECT_EQ(validUtf8(marked), kMark + QStringLiteral("Hi"));
    // A mark in the middle survives as well, so nothing is stripped anywhere in the text.
    EXPECT_EQ(validUtf8(marked + marked), kMark + QStringLiteral("Hi") + kMark + QStringLiteral("Hi"));
    EXPECT_EQ(validUtf8("\xc3\xbc"), QStringLiteral("ü"));
    // The first two bytes of the three-byte mark are a truncated sequence, which the strict
    // decoder rejects with nullopt.
    EXPECT_EQ(strictUtf8("\xef\xbb"), std::nullopt) << "half a mark is not UTF-8";
}

struct Titled {
    QString title;

    static constexpr auto jsonFields() { return std::tuple{json::field("title", &Titled::title)}; }
};

TEST(Text, ReplyTextsKeepALeadingByteOrderMark) {
    // The same mark given once as raw bytes and once as a JSON escape must decode to the same
    // title.
    for (const char* body : {"{\"title\":\"\xef\xbb\xbfHi\"}", R"({"title":"\ufeffHi"})"}) {
        const auto decoded = json::decode<Titled>(QByteArrayView(body));
        ASSERT_TRUE(decoded.has_value()) << body;
        EXPECT_EQ(decoded->title, kMark + QStringLiteral("Hi")) << body;
    }
}

}  // namespace
}  // namespace varnoli::platform
