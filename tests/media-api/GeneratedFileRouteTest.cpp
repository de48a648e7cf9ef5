/*
 * Fetches the stub provider's generated-file route through a real QNetworkAccessManager to check
 * body length, byte pattern and refused sizes. fetch waits until the reply finishes, then returns
 * the HTTP status and the whole body.
 */
#include "WaitUntil.h"

#include "StubProvider.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace varnoli {
namespace {

class GeneratedFileRouteTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(provider.start()); }

    std::pair<int, QByteArray> fetch(const std::string& bytes) {
        const QUrl url(QString::fromStdString(provider.baseUrl() + "/media/generated?bytes=" + bytes));
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
        EXPECT_TRUE(test::waitUntil([&] { return reply->isFinished(); }));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    stub::StubProvider provider;
    QNetworkAccessManager manager;
};

TEST_F(GeneratedFileRouteTest, SendsTheAskedSizeWithByteIModulo251) {
    // One byte, and more than one block of the pattern, so a seam would show.
    for (const int size : {1, 251 * 256 + 7}) {
        const auto [status, body] = fetch(std::to_string(size));
        EXPECT_EQ(status, 200);
        ASSERT_EQ(body.size(), size);
        bool pattern = true;
        for (int i = 0; i < size; ++i) {
            // Keeps scanning without an assertion per byte, so a mismatch gives one failure per
            // size.
            pattern = pattern && static_cast<unsigned char>(body[i]) == i % 251;
        }
        EXPECT_TRUE(pattern) << size;
    }
}

TEST_F(GeneratedFileRouteTest, RefusesASizeThatIsNoneOrTooLarge) {
    // An empty size, zero, trailing letters, a negative number and an oversized number all answer
    // 400.
    for (const char* bytes : {"", "0", "12x", "-1", "4294967297"}) {
        EXPECT_EQ(fetch(bytes).first, 400) << bytes;
    }
}

}  // namespace
}  // namespace varnoli
