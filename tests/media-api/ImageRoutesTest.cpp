/*
 * Checks the stub provider's artwork route: PNGs drawn at the size their address names, refused
 * sizes, colours that stay with an item, and that every image address in a catalogue reply is
 * served. get waits for each reply and stores its status and Content-Type in fields, so assertions
 * on them read the most recent fetch. picture decodes the body, giving a null QImage when the
 * bytes are not an image.
 */
#include "WaitUntil.h"

#include "StubProvider.h"
#include "core/TextHelpers.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cstdlib>
#include <memory>

namespace varnoli {
namespace {

// Artwork is fetched as the image loader will: by the address a catalogue
// reply hands out, sized by the client.
class ImageRoutesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(provider.start()); }

    // status and contentType are overwritten on every call, so each check must follow its own
    // fetch.
    QByteArray get(const QString& url) {
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(url))));
        EXPECT_TRUE(test::waitUntil([&] { return reply->isFinished(); }));
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        contentType = reply->rawHeader("Content-Type");
        return reply->readAll();
    }

    QImage picture(const std::string& path) {
        return QImage::fromData(get(QString::fromStdString(provider.baseUrl() + "/media/images/" + path)));
    }

    stub::StubProvider provider;
    QNetworkAccessManager manager;
    int status = 0;
    QByteArray contentType;
};

TEST_F(ImageRoutesTest, ServesAPngOfTheSizeItsAddressNames) {
    // Addresses without a leading size, such as the banner and users ones, come back at 300 by
    // 300.
    const struct {
        const char* path;
        QSize size;
    } cases[] = {
        {"300/track/71001.png", {300, 300}},
        {"48/track/71001.png", {48, 48}},
        {"1/album/5101.png", {1, 1}},
        {"banner/video/91001_myzr.png", {300, 300}},
        {"users/demo-listener.png", {300, 300}},
    };
    for (const auto& [path, size] : cases) {
        const QImage image = picture(path);
        EXPECT_EQ(status, 200) << path;
        EXPECT_EQ(contentType, "image/png") << path;
        EXPECT_EQ(image.size(), size) << path;
    }
}

TEST_F(ImageRoutesTest, RefusesASizeItCannotDraw) {
    // A size of zero, 4096 or none at all answers 404 with a body that does not decode as an
    // image.
    for (const char* path : {"0/track/71001.png", "4096/track/71001.png", "300/"}) {
        EXPECT_TRUE(picture(path).isNull()) << path;
        EXPECT_EQ(status, 404) << path;
    }
}

TEST_F(ImageRoutesTest, EachItemKeepsItsOwnColoursAtEverySize) {
    const QImage large = picture("300/track/71001.png");
    const QImage small = picture("30/track/71001.png");
    const QImage other = picture("300/track/71002.png");
    ASSERT_FALSE(large.isNull());
    ASSERT_FALSE(small.isNull());
    ASSERT_FALSE(other.isNull());
    // Sum of the absolute red, green and blue differences, from 0 to 765.
    const auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // Pixel (5,5) at 300 and pixel (0,0) at 30 must stay within 24 of each other, while another
    // item at the same pixel must differ by more than 24.
    EXPECT_LE(distance(large.pixelColor(5, 5), small.pixelColor(0, 0)), 24);
    EXPECT_GT(distance(large.pixelColor(5, 5), other.pixelColor(5, 5)), 24);
    EXPECT_EQ(picture("300/track/71001.png"), large) << "the same item draws the same";
}

TEST_F(ImageRoutesTest, ServesThePicturesTheCatalogueRepliesPointAt) {
    const QJsonDocument reply = QJsonDocument::fromJson(
        get(QString::fromStdString(provider.apiBaseUrl() + "/Track/TopTrending?type=S")));
    const QJsonArray songs = reply[QLatin1String("data")].toArray();
    ASSERT_FALSE(songs.isEmpty());
    for (const QJsonValue& song : songs) {
        // imageURL sizes each address to 120, and every image must decode at 120 by 120.
        const QString address = imageURL(song[QLatin1String("image")].toString(), 120);
        EXPECT_EQ(QImage::fromData(get(address)).size(), QSize(120, 120)) << address.toStdString();
    }
}

}  // namespace
}  // namespace varnoli
