/*
 * Tests the URL helpers: strict URL parsing that requires a scheme, the last path component, a
 * file name built from the whole path, and percent-encoding of query values.
 */
#include "platform/Url.h"

#include <gtest/gtest.h>

namespace varnoli::platform {
namespace {

TEST(Url, MakeUrlAcceptsOnlyStrictlyFormedUrlsWithAScheme) {
    // A URL must have a scheme, valid percent escapes and no whitespace, control or invisible
    // characters of any script, while plain non-ASCII letters are accepted.
    const std::pair<const char*, bool> cases[] = {
        {"https://api.example/api/v5/myzr/Login", true},
        {"http://127.0.0.1:8080/a?b=1&&c=2", true},
        {"file:///tmp/song.mp3", true},
        {"", false},
        {"no scheme/path", false},
        {"http://host/with space", false},
        {"http://host/bad%zzescape", false},
        {"relative/path", false},
        {"http://host/Gr\u00fc\u00dfe/\u97f3\u697d", true},
        // Spaces, controls and invisible characters of every script.
        {"http://host/a\tb", false},
        {"http://host/a\u00a0b", false},      // no-break space
        {"http://host/a\u3000b", false},      // ideographic space
        {"http://host/a\u2028b", false},      // line separator
        {"http://host/a\u0085b", false},      // C1 next line
        {"http://host/a\u009fb", false},      // C1 control
        {"http://host/a\u200bb", false},      // zero-width space
        {"http://host/\ufeffa", false},       // byte-order mark
        {"http://host/a\u202eb.mp3", false},  // right-to-left override
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(makeUrl(QString::fromUtf8(text)).has_value(), valid) << text;
    }
    // Built with QChar because a leading mark and a lone high surrogate cannot be written in a
    // UTF-8 literal.
    EXPECT_FALSE(makeUrl(QChar(QChar::ByteOrderMark) + QStringLiteral("http://host/a")).has_value());
    EXPECT_FALSE(makeUrl(QStringLiteral("http://host/a") + QChar(0xD800)).has_value()) << "half a pair";
}

TEST(Url, LastPathComponentAndSafeFileName) {
    struct Case {
        const char* url;
        const char* last;
        std::optional<QString> safe;
    };
    // The safe name stands for the whole path: segments joined by "%2F", "%" written "%25".
    const Case cases[] = {
        {"http://h/media/song%20one.mp3?sig=1", "song one.mp3", QStringLiteral("media%2Fsong one.mp3")},
        {"music/5101/71001.mp3", "71001.mp3", QStringLiteral("music%2F5101%2F71001.mp3")},
        {"http://h/media/folder/", "folder", QStringLiteral("media%2Ffolder")},
        {"http://h/a/b_c.mp3", "b_c.mp3", QStringLiteral("a%2Fb_c.mp3")},
        {"http://h/a_b/c.mp3", "c.mp3", QStringLiteral("a_b%2Fc.mp3")},
        {"http://h/a%252Fb.mp3", "a%2Fb.mp3", QStringLiteral("a%252Fb.mp3")},
        {"http://h/a//b.mp3", "b.mp3", QStringLiteral("a%2F%2Fb.mp3")},
        {"http://h/", "/", std::nullopt},
        {"http://h", "", std::nullopt},
        {"http://h/a/..", "..", std::nullopt},
        {"http://h/a/.", ".", std::nullopt},
        {"http://h/../b.mp3", "b.mp3", std::nullopt},
        {"http://h/a/x%2Fy.mp3", "x/y.mp3", std::nullopt},
        {"http://h/a/x%5Cy.mp3", "x\\y.mp3", std::nullopt},
        {"http://h/a:b.mp3", "a:b.mp3", std::nullopt},
        {"http://h/a/%FF.mp3", "\ufffd.mp3", std::nullopt},  // not UTF-8
    };
    // The relative "music/…" case shows both helpers also work without a scheme or host.
    for (const Case& c : cases) {
        EXPECT_EQ(lastPathComponent(QUrl(QString::fromUtf8(c.url))), QString::fromUtf8(c.last)) << c.url;
        EXPECT_EQ(safeFileName(QString::fromUtf8(c.url)), c.safe) << c.url;
    }
}

TEST(Url, PercentEncodesQueryValues) {
    // Space, "&", "=", "?" and "#" are escaped so a value cannot split the query, and non-ASCII is
    // escaped as its UTF-8 bytes, e.g. "ü" as %C3%BC.
    EXPECT_EQ(percentEncodedQueryValue(QStringLiteral("rock & roll=1?#")), "rock%20%26%20roll%3D1%3F%23");
    EXPECT_EQ(percentEncodedQueryValue(QStringLiteral("Grüße")), "Gr%C3%BC%C3%9Fe");
}

}  // namespace
}  // namespace varnoli::platform
