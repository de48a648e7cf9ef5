/*
 * Tests how AudioItem is built from a SongDataModel or from explicit URLs, and how metadata and
 * artwork fill it in later. track() builds a song with a fixed id, title, artist and cover,
 * varying only the play URL, content type and track type. fromTrack stores the play location as a
 * urlKey under the high-quality slot, or yields no item when it cannot use it. Artwork goes
 * through an injected loader, and the test calls that loader's recorded completions by hand.
 */
#include "audio/AudioItem.h"

#include "LogCapture.h"
#include "fakes/FakeSources.h"
#include "models/SongDataModel.h"

#include <gtest/gtest.h>

namespace varnoli {
namespace {

using Key = platform::MediaMetadataItem::Key;

// With the defaults, the song is of type "S" and has no track type.
SongDataModel track(std::optional<QString> playURL, QString contentType = QStringLiteral("S"),
                    std::optional<QString> trackType = std::nullopt) {
    SongDataModel song;
    song.contentID = QStringLiteral("42");
    song.title = QStringLiteral("Paper Boats");
    song.artistname = QStringLiteral("The Lanterns");
    song.image = QStringLiteral("http://img.test/cover.jpg");
    song.playURL = std::move(playURL);
    song.contentType = std::move(contentType);
    song.trackType = std::move(trackType);
    return song;
}

TEST(AudioItem, FromTrackCarriesTheServiceNamesAndOneUrlKey) {
    const auto item = AudioItem::fromTrack(track(QStringLiteral("music/5101/paper-boats.mp3")));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->contentId, QStringLiteral("42"));
    EXPECT_EQ(item->contentType, QStringLiteral("S"));
    EXPECT_EQ(item->podcastShowCode, QString());
    EXPECT_EQ(item->trackType, QString());
    EXPECT_EQ(item->urlKey, QStringLiteral("music/5101/paper-boats.mp3"));
    EXPECT_EQ(item->title(), QStringLiteral("Paper Boats"));
    EXPECT_EQ(item->artist(), QStringLiteral("The Lanterns"));
    // Exactly one quality entry is expected, keyed high.
    ASSERT_EQ(item->soundURLs.size(), 1u);
    EXPECT_EQ(item->soundURLs.begin()->first, AudioQuality::high);
    // The key names the stream to the service; it is no stream of its own.
    EXPECT_FALSE(item->streamURL(AudioQuality::high));
}

TEST(AudioItem, FromTrackUrlKeysAndContentTypes) {
    struct Case {
        std::optional<QString> playURL;
        QString contentType;
        std::optional<QString> trackType;
        std::optional<QString> urlKey;  // nothing: no item
        QString itemContentType;
        QString showCode;
    };
    // The content type is upper-cased and split after two characters: pdkt gives PD and KT, XPD
    // gives XP and D, and PDJG gives PD and JG. A relative path with a space, or no URL at all,
    // yields no item. An absolute URL with a space comes back percent-encoded. No URL combined
    // with track type lM yields the live-stream key.
    const Case cases[] = {
        {QStringLiteral("http://cdn.test/a b.mp3"),
         QStringLiteral("S"),
         {},
         QStringLiteral("http://cdn.test/a%20b.mp3"),
         QStringLiteral("S"),
         {}},
        {QStringLiteral("music/a b.mp3"), QStringLiteral("S"), {}, {}, {}, {}},
        {std::nullopt, QStringLiteral("S"), {}, {}, {}, {}},
        {std::nullopt, QStringLiteral("PDJG"), QStringLiteral("lM"), AudioItem::liveStreamKey,
         QStringLiteral("PD"), QStringLiteral("JG")},
        {QStringLiteral("podcast/1.mp3"),
         QStringLiteral("pdkt"),
         {},
         QStringLiteral("podcast/1.mp3"),
         QStringLiteral("PD"),
         QStringLiteral("KT")},
        {QStringLiteral("x/1.mp3"),
         QStringLiteral("XPD"),
         {},
         QStringLiteral("x/1.mp3"),
         QStringLiteral("XP"),
         QStringLiteral("D")},
    };
    for (const auto& c : cases) {
        const auto item = AudioItem::fromTrack(track(c.playURL, c.contentType, c.trackType));
        // An item is expected exactly when the case names a urlKey.
        ASSERT_EQ(item != nullptr, c.urlKey.has_value())
            << qPrintable(c.playURL.value_or(QStringLiteral("(none)")));
        if (!item) {
            continue;
        }
        EXPECT_EQ(item->urlKey, c.urlKey);
        EXPECT_EQ(item->contentType, c.itemContentType);
        EXPECT_EQ(item->podcastShowCode, c.showCode);
    }
}

TEST(AudioItem, CreateNeedsAtLeastOneUrl) {
    EXPECT_FALSE(AudioItem::create(std::nullopt, std::nullopt, std::nullopt));
    // An empty SoundURLs map is refused just like three empty optionals.
    EXPECT_FALSE(AudioItem::create(AudioItem::SoundURLs{}));
    const auto item =
        AudioItem::create(std::nullopt, QUrl(QStringLiteral("http://cdn.test/m.mp3")), std::nullopt);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->streamURL(AudioQuality::medium), QUrl(QStringLiteral("http://cdn.test/m.mp3")));
    // Only the medium slot was given a URL, so asking for low gives nothing.
    EXPECT_FALSE(item->streamURL(AudioQuality::low));
}

TEST(AudioItem, ArtworkArrivesSizedOrIsLogged) {
    test::FakeArtworkLoader loader;
    test::LogCapture logs;
    const auto item = AudioItem::fromTrack(track(QStringLiteral("music/1.mp3")), &loader);
    ASSERT_EQ(loader.urls.size(), 1u);
    // The loader is asked once, for the cover URL with _myzr inserted before the extension.
    EXPECT_EQ(loader.urls[0], QUrl(QStringLiteral("http://img.test/cover_myzr.jpg")));

    int artworkChanges = 0;
    QObject::connect(item.get(), &AudioItem::artworkChanged, [&] { ++artworkChanges; });
    QImage picture(40, 30, QImage::Format_RGB32);
    // The recorded completion is called by hand with a 40×30 image. It emits artworkChanged once
    // and sets imageSize to match.
    loader.completions[0](picture);
    EXPECT_EQ(artworkChanges, 1);
    EXPECT_EQ(item->imageSize(), QSizeF(40, 30));

    // Calling the same completion again with an error only logs the error text, once.
    loader.completions[0](std::unexpected(QStringLiteral("cover gone")));
    EXPECT_TRUE(logs.lines().filter(QStringLiteral("cover gone")).size() == 1);
}

TEST(AudioItem, FillMetadataKeepsWhatIsThereAndTheFirstOfEachKey) {
    const auto item =
        AudioItem::create(QUrl(QStringLiteral("http://cdn.test/a.mp3")), std::nullopt, std::nullopt);
    // A title set beforehand is kept, and fillMetadata fires no titleChanged for it.
    item->setTitle(QStringLiteral("Known"));
    QImage cover(8, 8, QImage::Format_RGB32);
    int titleChanges = 0;
    QObject::connect(item.get(), &AudioItem::titleChanged, [&] { ++titleChanges; });

    // For each key the first usable value wins. A value of the wrong type counts as absent, so
    // both 12 for albumName and the byte string for artwork fall through to the next entry.
    item->fillMetadata({
        {Key::title, QStringLiteral("Tagged")},
        {Key::artist, QStringLiteral("First")},
        {Key::artist, QStringLiteral("Second")},
        {Key::albumName, 12},  // not text: stays absent, so the next one fills it
        {Key::albumName, QStringLiteral("Album")},
        {Key::trackNumber, 7},
        {Key::artwork, QByteArray("not a picture")},
        {Key::artwork, cover},
        {Key::other, QStringLiteral("ignored")},
    });

    EXPECT_EQ(titleChanges, 0);
    EXPECT_EQ(item->title(), QStringLiteral("Known"));
    EXPECT_EQ(item->artist(), QStringLiteral("First"));
    EXPECT_EQ(item->album(), QStringLiteral("Album"));
    EXPECT_EQ(item->trackNumber(), 7);
    ASSERT_TRUE(item->artwork());
    // The size is the 8×8 cover's, which shows the undecodable bytes were passed over.
    EXPECT_EQ(item->imageSize(), QSizeF(8, 8));
}

}  // namespace
}  // namespace varnoli
