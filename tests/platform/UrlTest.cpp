#include "platform/Url.h"

#include <gtest/gtest.h>

namespace varnoli::platform {
namespace {

TEST(Url, MakeUrlAcceptsOnlyStrictlyFormedUrlsWithAScheme) {
    const std::pair<const char*, bool> cases[] = {
        {"https://api.example/api/v5/myzr/Login", true},
        {"http://127.0.0.1:8080/a?b=1&&c=2", true},
        {"file:///tmp/song.mp3", true},
        {"", false},
        {"no scheme/path", false},
        {"http://host/with space", false},
        {"http://host/bad%zzescape", false},
        {"relative/path", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(makeUrl(QString::fromUtf8(text)).has_value(), valid) << text;
    }
}

TEST(Url, LastPathComponentAndSafeFileName) {
    struct Case {
        const char* url;
        const char* last;
        std::optional<QString> safe;
    };
    const Case cases[] = {
        {"http://h/media/song%20one.mp3?sig=1", "song one.mp3", QStringLiteral("song one.mp3")},
        {"http://h/media/folder/", "folder", QStringLiteral("folder")},
        {"http://h/", "/", std::nullopt},
        {"http://h", "", std::nullopt},
        {"http://h/a/..", "..", std::nullopt},
        {"http://h/a/.", ".", std::nullopt},
        {"http://h/a/x%2Fy.mp3", "x/y.mp3", std::nullopt},
        {"http://h/a/x%5Cy.mp3", "x\\y.mp3", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lastPathComponent(QUrl(QString::fromUtf8(c.url))), QString::fromUtf8(c.last)) << c.url;
        EXPECT_EQ(safeFileName(QString::fromUtf8(c.url)), c.safe) << c.url;
    }
}

TEST(Url, PercentEncodesQueryValues) {
    EXPECT_EQ(percentEncodedQueryValue(QStringLiteral("rock & roll=1?#")), "rock%20%26%20roll%3D1%3F%23");
    EXPECT_EQ(percentEncodedQueryValue(QStringLiteral("Grüße")), "Gr%C3%BC%C3%9Fe");
}

}  // namespace
}  // namespace varnoli::platform
