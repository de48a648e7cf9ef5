/*
 * Tests the stub provider's audio route by fetching it over HTTP with QNetworkAccessManager. fetch
 * puts the track into the name query parameter, adds a Range header when one is given, and waits
 * until the reply finishes. It then collects the status, headers, length and body into a Fetched.
 * The tests check the WAV header fields against the body size and that the same name yields the
 * same bytes. They also check that a byte range comes back as 206 with exactly that slice.
 */
#include "WaitUntil.h"

#include "StubProvider.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtEndian>

#include <memory>

namespace varnoli {
namespace {

// 0 and -1 remain when the reply carries no status or no Content-Length.
struct Fetched {
    int status = 0;
    QByteArray contentType;
    QByteArray contentRange;
    qint64 contentLength = -1;
    QByteArray body;
};

// The generated tones are fetched as the media player will: over plain HTTP,
// possibly in ranges, with the headers it relies on.
class AudioRoutesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(provider.start()); }

    // The track is appended to the URL as given, so callers pass it already percent-encoded, for
    // example %2F for each slash.
    Fetched fetch(const std::string& track, const QByteArray& range = {}) {
        QNetworkRequest request(
            QUrl(QString::fromStdString(provider.baseUrl() + "/media/audio.wav?name=" + track)));
        if (!range.isEmpty()) {
            request.setRawHeader("Range", range);
        }
        // The reply is deleted when fetch returns, so every value is copied out first.
        std::unique_ptr<QNetworkReply> reply(manager.get(request));
        EXPECT_TRUE(test::waitUntil([&] { return reply->isFinished(); }));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->rawHeader("Content-Type"), reply->rawHeader("Content-Range"),
                reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), reply->readAll()};
    }

    stub::StubProvider provider;
    QNetworkAccessManager manager;
};

TEST_F(AudioRoutesTest, ServesAWellFormedWavTonePerTrack) {
    const Fetched tone = fetch("music%2F5101%2F71001.mp3");
    EXPECT_EQ(tone.status, 200);
    EXPECT_EQ(tone.contentType, "audio/wav");
    EXPECT_EQ(tone.contentLength, tone.body.size());
    ASSERT_GT(tone.body.size(), 44);
    EXPECT_EQ(tone.body.left(4), "RIFF");
    EXPECT_EQ(tone.body.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(tone.body.mid(36, 4), "data");
    // These read the RIFF chunk size at offset 4, the byte rate at 28 and the data size at 40. For
    // a body of N bytes, the sizes must be N-8 and N-44. The data size divided by the byte rate
    // gives whole seconds of sound.
    const auto le32 = [&](int at) { return qFromLittleEndian<quint32>(tone.body.constData() + at); };
    EXPECT_EQ(le32(4), tone.body.size() - 8);
    EXPECT_EQ(le32(40), tone.body.size() - 44);
    EXPECT_GE(le32(40) / le32(28), 2u) << "at least two seconds of sound";

    EXPECT_EQ(fetch("music%2F5101%2F71001.mp3").body, tone.body) << "the same track sounds the same";
    EXPECT_NE(fetch("music%2F5101%2F71002.mp3").body, tone.body) << "another track sounds different";
}

TEST_F(AudioRoutesTest, AnswersARangeWithThatPartOnly) {
    const Fetched whole = fetch("71001");
    // The range "bytes=100-199" is inclusive, so it is 100 bytes, starting at offset 100 of the
    // whole body. Content-Range ends with the whole body's size.
    const Fetched part = fetch("71001", "bytes=100-199");
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.body, whole.body.mid(100, 100));
    EXPECT_EQ(part.contentRange, "bytes 100-199/" + QByteArray::number(whole.body.size()));
}

}  // namespace
}  // namespace varnoli
