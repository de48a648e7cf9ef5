/*
 * Table tests for three text helpers: image URL sizing, time formatting, and HTML parsing into
 * styled text.
 */
#include "core/TextHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace varnoli {
namespace {

struct ImageCase {
    const char* text;
    const char* sized;
};

// A "<$size$>" placeholder is replaced by the size wherever it appears. Otherwise "_myzr" goes
// before the last dot of the path's last component, and spaces are percent-encoded.
TEST(ImageURL, SizesThePlaceholderOrMarksTheLastComponentsExtension) {
    const ImageCase cases[] = {
        {"a b.jpg", "a%20b_myzr.jpg"},
        {"http://img.test/p/<$size$>x<$size$>/a b.png", "http://img.test/p/300x300/a%20b.png"},
        {".jpg", "_myzr.jpg"},
        {"no dot here", "no%20dot%20here"},
        {"", ""},
        {"http://img.test/v1.2/cover.jpg", "http://img.test/v1.2/cover_myzr.jpg"},
        // Never in the host, the query or the fragment.
        {"http://img.test/covers/1234", "http://img.test/covers/1234"},
        {"http://img.test", "http://img.test"},
        {"http://img.test/cover?v=1.5", "http://img.test/cover?v=1.5"},
        {"http://img.test/cover.jpg?v=1.5#x.y", "http://img.test/cover_myzr.jpg?v=1.5#x.y"},
    };
    for (const auto& [text, sized] : cases) {
        EXPECT_EQ(imageURL(QString::fromUtf8(text), 300), QString::fromUtf8(sized)) << text;
    }
}

// Minutes are not wrapped into hours: 3600 gives "60:00". With -90, both parts carry the sign, as
// "-1:-30". NaN, infinity and 1e300 all fall back to "00:00".
TEST(TimeString, MinutesAndSecondsTruncatedTowardZero) {
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},
        {59.9, "00:59"},
        {61, "01:01"},
        {3600, "60:00"},
        {-90, "-1:-30"},
        {std::nan(""), "00:00"},
        {std::numeric_limits<double>::infinity(), "00:00"},
        {1e300, "00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(timeString(seconds), QString::fromUtf8(text)) << seconds;
    }
}

TEST(HtmlToAttributedString, ReadsHtmlAndRefusesBrokenText) {
    const auto styled = htmlToAttributedString(QStringLiteral("<p>Sung <b>live</b> &amp; loud</p>"));
    ASSERT_TRUE(styled);
    EXPECT_EQ(styled->toPlainText(), QStringLiteral("Sung live & loud"));

    const QString loneSurrogate(QChar(0xD800));
    // A lone high surrogate is not valid text, so no styled string is returned.
    EXPECT_FALSE(htmlToAttributedString(loneSurrogate));
}

}  // namespace
}  // namespace varnoli
