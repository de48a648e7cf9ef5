/*
 * Checks the image loader against the stubbed provider, from placeholder to cached picture, with
 * each test serving solid-colour PNGs generated in memory. A test then reads the shown view's
 * top-left pixel to tell which picture arrived, and counts the provider's requests to tell whether
 * the memory cache, the disk cache or the network answered. The fixture points every loader at a
 * temporary directory, so a second loader on the same path sees the first one's disk cache. Gates
 * hold replies open so tests can cover reused views and shared in-flight requests.
 */
#include "ProviderTest.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include "platform/ImageLoader.h"
#include "ui/ImageView.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <optional>

namespace varnoli::test {
namespace {

// Encodes a solid fill of `color` as PNG bytes, 4×4 unless a size is given, so a test can serve it
// and later recognise it by colour alone.
QByteArray png(const QColor& color, QSize size = QSize(4, 4)) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Because every served image is one solid colour, the top-left pixel is enough to say which
// picture is shown; a view with no image gives an invalid QColor, which compares unequal to any
// real colour.
QColor colourOf(const ui::ImageView& view) {
    return view.image().isNull() ? QColor() : view.image().pixelColor(0, 0);
}

// What an image view hands the loader: its own setter.
platform::ImageLoader::Show showIn(ui::ImageView& view) {
    // Captures the view by reference, so the view must outlive any delivery the loader makes;
    // every test keeps its views as locals that outlive its waits.
    return [&view](const QImage& image) { view.setImage(image); };
}

// Members are initialised in declaration order, so the temporary directory exists before the
// loader is built on its path and outlives nothing the loader still needs.
class ImageLoaderTest : public ProviderTest {
protected:
    // The content type is always declared as a PNG, even for the failure case whose body is
    // markup, so a bad body must be caught by decoding and not by the header.
    void serve(const std::string& path, const QByteArray& body, int status = 200) {
        stub::Reply reply;
        reply.status = status;
        reply.body = body.toStdString();
        reply.contentType = "image/png";
        provider.script("GET", path, reply);
    }
    // Absolute URL on the stub provider, e.g. base plus "/art/red.png".
    QUrl url(const std::string& path) const { return QUrl(toQString(provider.baseUrl() + path)); }

    QTemporaryDir cache;
    platform::ImageLoader loader{cache.path()};
    // A 2×2 grey fill, a colour no test serves, so grey in a view can only mean the placeholder.
    QImage placeholder = [] {
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        return image;
    }();
};

TEST_F(ImageLoaderTest, ShowsThePlaceholderThenThePictureAndKeepsItInMemory) {
    serve("/art/red.png", png(Qt::red));
    ui::ImageView first;
    std::optional<platform::ImageLoader::Result> arrived;
    // The outer optional records that the completion ran at all; the inner Result records whether
    // a picture came.
    loader.setImage(&first, url("/art/red.png"), showIn(first), placeholder,
                    [&arrived](const platform::ImageLoader::Result& result) { arrived = result; });
    // Checked before any wait, so the placeholder must be shown synchronously inside setImage.
    EXPECT_EQ(colourOf(first), QColor(Qt::gray));
    ASSERT_TRUE(waitUntil([&] { return arrived.has_value(); }));
    ASSERT_TRUE(arrived->has_value());
    EXPECT_EQ(colourOf(first), QColor(Qt::red));

    // A second view of the same picture gets it at once, without asking again.
    ui::ImageView second;
    // No wait and no completion: a memory hit must show the picture synchronously, and the request
    // count staying at 1 proves nothing went out.
    loader.setImage(&second, url("/art/red.png"), showIn(second));
    EXPECT_EQ(colourOf(second), QColor(Qt::red));
    EXPECT_EQ(provider.requestsTo("/art/red.png").size(), 1u);
}

TEST_F(ImageLoaderTest, AnotherLoaderFindsThePictureOnDisk) {
    serve("/art/red.png", png(Qt::red));
    bool loaded = false;
    // Loading without a view still fills both caches; this is what writes the file the restarted
    // loader reads.
    loader.load(url("/art/red.png"), [&loaded](const auto& result) { loaded = result.has_value(); });
    ASSERT_TRUE(waitUntil([&] { return loaded; }));

    // A fresh loader has an empty memory cache but the same directory, so its hit can only come
    // from disk, as the single request confirms.
    platform::ImageLoader restarted{cache.path()};
    ui::ImageView view;
    bool shown = false;
    // An empty QImage as placeholder, since only the final colour matters here.
    restarted.setImage(&view, url("/art/red.png"), showIn(view), {},
                       [&shown](const auto& result) { shown = result.has_value(); });
    ASSERT_TRUE(waitUntil([&] { return shown; }));
    EXPECT_EQ(colourOf(view), QColor(Qt::red));
    EXPECT_EQ(provider.requestsTo("/art/red.png").size(), 1u);
}

TEST_F(ImageLoaderTest, AReusedViewShowsOnlyItsLatestPicture) {
    serve("/art/slow.png", png(Qt::red));
    serve("/art/fast.png", png(Qt::blue));
    // Holding the slow reply keeps the first request pending while the cell is handed a second
    // picture.
    stub::Gate slow = provider.hold("GET", "/art/slow.png");
    ui::ImageView cell;
    bool staleCompletion = false;
    loader.setImage(&cell, url("/art/slow.png"), showIn(cell), {},
                    [&staleCompletion](const auto&) { staleCompletion = true; });
    bool fastShown = false;
    // Rebinding the same cell supersedes the slow request for this view, so its completion and
    // picture must never reach the cell.
    loader.setImage(&cell, url("/art/fast.png"), showIn(cell), {},
                    [&fastShown](const auto&) { fastShown = true; });
    ASSERT_TRUE(waitUntil([&] { return fastShown; }));
    EXPECT_EQ(colourOf(cell), QColor(Qt::blue));

    // The slow picture still arrives (and is cached) but leaves the cell alone.
    bool slowArrived = false;
    // A plain load of the same URL gives the test its own signal that the slow reply landed; the
    // count of 1 below shows it joined the held request rather than starting another.
    loader.load(url("/art/slow.png"), [&slowArrived](const auto&) { slowArrived = true; });
    slow.release();
    ASSERT_TRUE(waitUntil([&] { return slowArrived; }));
    // Still blue after the slow reply arrived: the stale delivery was dropped, not just delayed.
    EXPECT_EQ(colourOf(cell), QColor(Qt::blue));
    EXPECT_FALSE(staleCompletion);
    EXPECT_EQ(provider.requestsTo("/art/slow.png").size(), 1u);
}

TEST_F(ImageLoaderTest, ViewsAskingForOnePictureTogetherShareOneRequest) {
    serve("/art/red.png", png(Qt::red));
    stub::Gate red = provider.hold("GET", "/art/red.png");
    ui::ImageView a, b;
    int arrived = 0;
    const auto count = [&arrived](const auto&) { ++arrived; };
    // Both views ask while the gate is still closed, so both join one request.
    loader.setImage(&a, url("/art/red.png"), showIn(a), {}, count);
    loader.setImage(&b, url("/art/red.png"), showIn(b), {}, count);
    // Waits on the gate before releasing it, so the release happens with both requests already
    // parked at the gate.
    ASSERT_TRUE(waitUntilSettled(red));
    red.release();
    ASSERT_TRUE(waitUntil([&] { return arrived == 2; }));
    EXPECT_EQ(colourOf(a), QColor(Qt::red));
    EXPECT_EQ(colourOf(b), QColor(Qt::red));
    EXPECT_EQ(provider.requestsTo("/art/red.png").size(), 1u);
}

// A 1024×1024 ARGB32 image decodes to 4 bytes × 1,048,576 pixels = 4 MiB, so four fit in 16 MiB
// and the fifth evicts the oldest. Each load is awaited before the next, which fixes the order of
// insertion.
TEST_F(ImageLoaderTest, KeepsAtMostSixteenMebibytesOfPicturesInMemory) {
    // Five pictures of 4 MiB each once decoded: the first one loaded goes.
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    for (int index = 0; index < colours.size(); ++index) {
        const std::string path = "/art/large-" + std::to_string(index) + ".png";
        serve(path, png(colours[index], QSize(1024, 1024)));
        bool loaded = false;
        loader.load(url(path), [&loaded](const auto& result) { loaded = result.has_value(); });
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
    }

    ui::ImageView latest;
    // The most recent picture is still in memory, so it shows at once with no wait.
    loader.setImage(&latest, url("/art/large-4.png"), showIn(latest), placeholder);
    EXPECT_EQ(colourOf(latest), QColor(Qt::cyan));

    // The dropped one shows the placeholder until it is read again from disk.
    ui::ImageView first;
    bool reread = false;
    // The evicted picture falls back to the placeholder, then is read back from disk; one request
    // in total shows the network was not asked again.
    loader.setImage(&first, url("/art/large-0.png"), showIn(first), placeholder,
                    [&reread](const auto& result) { reread = result.has_value(); });
    EXPECT_EQ(colourOf(first), QColor(Qt::gray));
    ASSERT_TRUE(waitUntil([&] { return reread; }));
    EXPECT_EQ(colourOf(first), QColor(Qt::red));
    EXPECT_EQ(provider.requestsTo("/art/large-0.png").size(), 1u);
}

// `name` is printed by PrintTo and becomes the instantiated test's name suffix.
struct FailureCase {
    const char* name;
    int status;
    QByteArray body;

    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class ImageLoaderFailureTest : public ImageLoaderTest, public ::testing::WithParamInterface<FailureCase> {};

// A failed reply delivers an empty Result, leaves the placeholder up and writes nothing to the
// cache directory. A second ask goes back to the network, making 2 requests, so failures are not
// remembered.
TEST_P(ImageLoaderFailureTest, KeepsThePlaceholderAndCachesNothing) {
    serve("/art/broken.png", GetParam().body, GetParam().status);
    ui::ImageView view;
    std::optional<platform::ImageLoader::Result> arrived;
    loader.setImage(&view, url("/art/broken.png"), showIn(view), placeholder,
                    [&arrived](const auto& result) { arrived = result; });
    ASSERT_TRUE(waitUntil([&] { return arrived.has_value(); }));
    EXPECT_FALSE(arrived->has_value());
    EXPECT_EQ(colourOf(view), QColor(Qt::gray));
    EXPECT_TRUE(QDir(cache.path()).isEmpty());

    arrived.reset();
    loader.setImage(&view, url("/art/broken.png"), showIn(view), placeholder,
                    [&arrived](const auto& result) { arrived = result; });
    ASSERT_TRUE(waitUntil([&] { return arrived.has_value(); }));
    EXPECT_EQ(provider.requestsTo("/art/broken.png").size(), 2u);
}

// One case fails on status alone, a 404 with a valid PNG body. The other fails on decoding alone,
// a 200 whose body is not an image.
INSTANTIATE_TEST_SUITE_P(Replies, ImageLoaderFailureTest,
                         ::testing::Values(FailureCase{"NotFound", 404, png(Qt::red)},
                                           FailureCase{"NotAPicture", 200, QByteArray("<html>oops</html>")}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Without a URL the completion runs synchronously with an empty Result, so it is asserted without
// waiting, and the provider sees no request.
TEST_F(ImageLoaderTest, NoAddressShowsThePlaceholderAndAsksNobody) {
    ui::ImageView view;
    // Gives the view a picture first, so the test shows that the placeholder replaces whatever was
    // shown.
    view.setImage(QImage(1, 1, QImage::Format_ARGB32));
    std::optional<platform::ImageLoader::Result> arrived;
    loader.setImage(&view, std::nullopt, showIn(view), placeholder,
                    [&arrived](const auto& result) { arrived = result; });
    ASSERT_TRUE(arrived.has_value());
    EXPECT_FALSE(arrived->has_value());
    EXPECT_EQ(colourOf(view), QColor(Qt::gray));
    EXPECT_TRUE(provider.requests().empty());
}

}  // namespace
}  // namespace varnoli::test
