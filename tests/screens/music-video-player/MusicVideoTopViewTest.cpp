/*
 * Tests the music video header on its own. It turns a video into a stream or a downloaded file and
 * drives the fake video player. It shows watch-later, favourite and download state from the local
 * store and passes taps on to its owner. RecordingOwner stands in for the owner and writes down
 * each request, while delays() advances the timer behind a local file's start. Gates hold stub
 * routes so that a late answer, a running download or a cancel can be ordered against the header's
 * next video.
 */
#include "screens/music-video-player/MusicVideoTopView.h"

#include "VideoFixture.h"

#include "CatalogueReplies.h"
#include "common/AppImage.h"
#include "common/TextKeys.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "platform/HostSettings.h"
#include "screens/music-video-player/VideoMenuView.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Screen.h"

#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <QSettings>

#include <chrono>
#include <functional>
#include <memory>

namespace varnoli::test {
namespace {

using namespace std::chrono_literals;

// Route for stream paths; a video without a downloaded file asks it once.
constexpr auto kPathRoute = "/api/v5/clientstreaming/getpth";

// Writes down what the header asks of its owner.
class RecordingOwner : public MusicVideoTopViewProtocol {
public:
    void addToFavourite(const VideoDataModel& v) override {
        calls << QStringLiteral("addFav ") + v.contentID;
    }
    void removeFromFavourite(const VideoDataModel& v) override {
        calls << QStringLiteral("removeFav ") + v.contentID;
    }
    void addToWatchLater(const VideoDataModel& v) override {
        calls << QStringLiteral("addLater ") + v.contentID;
    }
    void removeFromWatchLater(const VideoDataModel& v) override {
        calls << QStringLiteral("removeLater ") + v.contentID;
    }
    void shareVideo(const VideoDataModel& v) override { calls << QStringLiteral("share ") + v.contentID; }
    void downloadVideo(const VideoDataModel& v) override {
        calls << QStringLiteral("download ") + v.contentID;
    }
    void downloadCancelled() override { calls << QStringLiteral("cancelled"); }
    // Seconds use QString::arg's default number format, so 12.5 prints as 12.5.
    void videoFinished(const VideoDataModel& v, double seconds) override {
        calls << QStringLiteral("finished %1 %2").arg(v.contentID).arg(seconds);
    }

    QStringList calls;
};

DatabaseHandler store() {
    return DatabaseHandler{viewContext()};
}

// An option matches only when both its title and its icon agree.
bool shows(const VideoMenuView& option, const QString& title, AppImage icon) {
    return option.titleLabel->text() == title && option.iconIV->image() == icon.image();
}

class MusicVideoTopViewTest : public VideoScreenTest {
protected:
    void SetUp() override {
        VideoScreenTest::SetUp();
        header = std::make_unique<MusicVideoTopView>();
        // owner is declared before header, so it outlives the header that points at it.
        header->delegate = &owner;
    }

    // The player's source once the stub has answered.
    std::optional<QUrl> sourceAfterReplies() {
        // Waits for every stub reply, so a source that never comes reads as nullopt rather than as
        // still pending.
        EXPECT_TRUE(waitUntilSettled());
        return videoPlayer().source;
    }

    RecordingOwner owner;
    std::unique_ptr<MusicVideoTopView> header;
};

TEST_F(MusicVideoTopViewTest, StreamsAVideoWithoutAFileFromItsStreamingPath) {
    struct Case {
        std::optional<QString> type;
        const char* ptype;
    };
    // A video with no type asks with ptype V, and type MV is passed through as MV; type and ttype
    // are sent empty in both cases.
    for (const Case& c : {Case{std::nullopt, "V"}, Case{QStringLiteral("MV"), "MV"}}) {
        provider.clearRequests();
        VideoDataModel item = catalogueVideo(QStringLiteral("91001"));
        item.type = c.type;
        header->setVideo(item);
        const std::optional<QUrl> source = sourceAfterReplies();

        const stub::RecordedRequest request = onlyRequestTo(kPathRoute);
        EXPECT_EQ(stub::queryValue(request, "ptype"), c.ptype);
        EXPECT_EQ(stub::queryValue(request, "name"), "video/91001.mp4");
        EXPECT_EQ(stub::queryValue(request, "type"), "");
        EXPECT_EQ(stub::queryValue(request, "ttype"), "");
        ASSERT_TRUE(source);
        // The answered stream is the stub's /media/video.avi.
        EXPECT_TRUE(source->path().endsWith(QStringLiteral("/media/video.avi")));
        EXPECT_TRUE(videoPlayer().playing);
    }
    EXPECT_EQ(header->titleLabel->text(), QStringLiteral("River Lights"));
    EXPECT_EQ(header->subtitleLabel->text(), QStringLiteral("Nila Rahman \u2022 4:05"));
}

TEST_F(MusicVideoTopViewTest, PlaysADownloadedFileAMomentLaterWithoutAnyRequest) {
    const VideoDataModel item = catalogueVideo(QStringLiteral("91002"));
    const QString file = placeDownloadedFile(item);
    header->setVideo(item);
    // The local file starts after 200 ms: nothing is set at 199 ms, and the file's URL is set at
    // 200 ms.
    delays().advance(199ms);
    EXPECT_FALSE(videoPlayer().source);
    delays().advance(1ms);
    EXPECT_EQ(videoPlayer().source, QUrl::fromLocalFile(file));
    EXPECT_TRUE(videoPlayer().playing);
    EXPECT_TRUE(waitUntilSettled());
    // A downloaded video needs no path request at all.
    EXPECT_EQ(requestsTo(kPathRoute), 0);
}

TEST_F(MusicVideoTopViewTest, AnAnswerForAVideoNoLongerShownPlaysNothing) {
    // The path reply is held so the header can move to another video before the reply arrives.
    stub::Gate path = provider.hold("GET", kPathRoute);
    header->setVideo(catalogueVideo(QStringLiteral("91001")));
    ASSERT_TRUE(waitUntil([&] { return path.held() == 1; }));

    const VideoDataModel local = catalogueVideo(QStringLiteral("91002"));
    const QString file = placeDownloadedFile(local);
    header->setVideo(local);
    // Released after the switch, the late answer must not set the source.
    path.release();
    EXPECT_EQ(sourceAfterReplies(), std::nullopt) << "the stream of the first video came too late";
    // The second video's file still starts on its own 200 ms timer.
    delays().advance(200ms);
    EXPECT_EQ(videoPlayer().source, QUrl::fromLocalFile(file));

    VideoDataModel withoutAddress = catalogueVideo(QStringLiteral("91003"));
    withoutAddress.playURL.reset();
    withoutAddress.artist.reset();
    // Switching back restarts the local video's timer; switching again before it fires must cancel
    // it.
    header->setVideo(local);
    header->setVideo(withoutAddress);
    delays().advance(200ms);
    EXPECT_EQ(videoPlayer().source, std::nullopt) << "the file of the video before does not start";
    EXPECT_FALSE(videoPlayer().playing);
    // Without an artist, the subtitle shows the duration alone.
    EXPECT_EQ(header->subtitleLabel->text(), QStringLiteral("4:05"));
}

TEST_F(MusicVideoTopViewTest, AVideoWhosePathIsRefusedLeavesThePlayerStopped) {
    header->setVideo(catalogueVideo(QStringLiteral("91001")));
    ASSERT_TRUE(sourceAfterReplies());

    VideoDataModel refused = catalogueVideo(QStringLiteral("91004"));
    // With this play URL no source results, and the player stops even though the first video was
    // playing.
    refused.playURL = QStringLiteral("restricted/91004.mp4");
    header->setVideo(refused);
    EXPECT_EQ(sourceAfterReplies(), std::nullopt);
    EXPECT_FALSE(videoPlayer().playing);
    // The title still changes to the refused video.
    EXPECT_EQ(header->titleLabel->text(), refused.title);
}

TEST_F(MusicVideoTopViewTest, AFinishedVideoReportsItsOwnWatchedSeconds) {
    header->setVideo(catalogueVideo(QStringLiteral("91001")));
    ASSERT_TRUE(sourceAfterReplies());
    // Finishing at 0 seconds tells the owner nothing; finishing at 12.5 tells it once.
    videoPlayer().finish(0);
    EXPECT_TRUE(owner.calls.isEmpty()) << "nothing watched, nothing told";
    videoPlayer().finish(12.5);
    EXPECT_EQ(owner.calls, QStringList{QStringLiteral("finished 91001 12.5")});
}

TEST_F(MusicVideoTopViewTest, OptionsFollowTheStoreAndTapsAskTheOwner) {
    const VideoDataModel item = catalogueVideo(QStringLiteral("91001"));
    header->setVideo(item);
    EXPECT_TRUE(shows(*header->watchLaterButton, localized(VideoMenuKey::watchLater), AppImage::watchLater));
    EXPECT_TRUE(shows(*header->favButton, localized(VideoMenuKey::favourites), AppImage::addToFavourite));
    EXPECT_TRUE(shows(*header->downloadButton, QStringLiteral("Download"), AppImage::download_video));
    header->watchLaterButton->tapGesture();
    header->favButton->tapGesture();
    header->shareButton->tapGesture();
    header->downloadButton->tapGesture();
    EXPECT_EQ(owner.calls, (QStringList{QStringLiteral("addLater 91001"), QStringLiteral("addFav 91001"),
                                        QStringLiteral("share 91001"), QStringLiteral("download 91001")}));

    // A record counts, whether or not its file is there.
    store().saveWatchLater(item);
    store().addToFavourite(item);
    store().saveSong(toSongDataModel(item));
    // Reading the store again turns both watch later and favourite to their remove forms and
    // download to Downloaded.
    header->updateDownloadState();
    EXPECT_TRUE(shows(*header->watchLaterButton, localized(VideoMenuKey::saved), AppImage::removeWatchLater));
    EXPECT_TRUE(shows(*header->favButton, localized(VideoMenuKey::favourites), AppImage::removeFavourite));
    EXPECT_TRUE(shows(*header->downloadButton, QStringLiteral("Downloaded"), AppImage::removeDownload));
    owner.calls.clear();
    header->watchLaterButton->tapGesture();
    header->favButton->tapGesture();
    EXPECT_EQ(owner.calls,
              (QStringList{QStringLiteral("removeLater 91001"), QStringLiteral("removeFav 91001")}));
}

TEST_F(MusicVideoTopViewTest, ARunningDownloadOfTheVideoCanBeCancelled) {
    const VideoDataModel item = catalogueVideo(QStringLiteral("91001"));
    stub::Gate clip = provider.hold("GET", "/media/video.avi");
    bool cancelled = false;
    // Starts a download under the video's key from outside the header; the held clip route keeps
    // it running.
    platform::DownloadManager::shared().download(
        QUrl(toQString(provider.baseUrl() + "/media/video.avi?name=video%2F91001.mp4")),
        *downloadKey(toSongDataModel(item)), {}, [&](const platform::DownloadResult& result) {
            cancelled = !result && result.error().kind == platform::DownloadError::Kind::Cancelled;
        });
    header->setVideo(item);
    // The header finds the running download by its key and offers to cancel it.
    header->checkRunningDownload();
    EXPECT_TRUE(shows(*header->downloadButton, QStringLiteral("Download Cancel"), AppImage::crossPlaylist));

    // Cancelling tells the owner and turns the button back to Download; releasing the clip
    // afterwards ends the download as Cancelled.
    header->downloadButton->tapGesture();
    EXPECT_TRUE(shows(*header->downloadButton, QStringLiteral("Download"), AppImage::download_video));
    EXPECT_EQ(owner.calls, QStringList{QStringLiteral("cancelled")});
    clip.release();
    EXPECT_TRUE(waitUntil([&] { return cancelled; }));
}

// What the header turns to after showing a video whose download runs.
struct AwayCase {
    const char* name;
    std::function<void(MusicVideoTopView&)> leave;
    // The video whose download a tap then asks for.
    const char* asked;
    friend void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }
};

class HeaderAwayTest : public MusicVideoTopViewTest, public ::testing::WithParamInterface<AwayCase> {};

// While 91001 downloads, the header moves away in one of three ways. Its button must then offer
// Download, and a tap must ask for the case's video without ever ending 91001's download.
TEST_P(HeaderAwayTest, NeverCancelsTheDownloadOfTheVideoItShowedBefore) {
    const VideoDataModel downloading = catalogueVideo(QStringLiteral("91001"));
    stub::Gate clip = provider.hold("GET", "/media/video.avi");
    std::optional<platform::DownloadResult> ended;
    ASSERT_TRUE(platform::DownloadManager::shared().download(
        QUrl(toQString(provider.baseUrl() + "/media/video.avi?name=video%2F91001.mp4")),
        *downloadKey(toSongDataModel(downloading)), {},
        [&](const platform::DownloadResult& result) { ended = result; }));
    header->setVideo(downloading);
    EXPECT_TRUE(shows(*header->downloadButton, QStringLiteral("Download Cancel"), AppImage::crossPlaylist));

    GetParam().leave(*header);
    EXPECT_TRUE(waitUntilSettled(clip));
    EXPECT_TRUE(shows(*header->downloadButton, QStringLiteral("Download"), AppImage::download_video));
    header->downloadButton->tapGesture();
    EXPECT_EQ(owner.calls, QStringList{QStringLiteral("download ") + QString::fromUtf8(GetParam().asked)});
    EXPECT_TRUE(waitUntilSettled(clip));
    // The download is checked while the clip is still held, so only a cancel could have ended it
    // by now.
    EXPECT_FALSE(ended.has_value()) << "the earlier video's download still runs";
    clip.release();
    EXPECT_TRUE(waitUntil([&] { return ended.has_value(); }));
}

// A refused path (91004) or a missing play URL (91005) each switch to another video, so the tap
// asks for that video; stopPlayback keeps 91001, so the tap asks for 91001 itself.
INSTANTIATE_TEST_SUITE_P(
    Away, HeaderAwayTest,
    ::testing::Values(AwayCase{"ToAVideoWhosePathIsRefused",
                               [](MusicVideoTopView& header) {
                                   VideoDataModel refused = catalogueVideo(QStringLiteral("91004"));
                                   refused.playURL = QStringLiteral("restricted/91004.mp4");
                                   header.setVideo(refused);
                               },
                               "91004"},
                      AwayCase{"ToAVideoWithoutAPlayUrl",
                               [](MusicVideoTopView& header) {
                                   VideoDataModel withoutUrl = catalogueVideo(QStringLiteral("91005"));
                                   withoutUrl.playURL.reset();
                                   header.setVideo(withoutUrl);
                               },
                               "91005"},
                      AwayCase{"ToNothingPlaying", [](MusicVideoTopView& header) { header.stopPlayback(); },
                               "91001"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MusicVideoTopViewTest, TheCancelOfferEndsWithTheDownload) {
    const VideoDataModel item = catalogueVideo(QStringLiteral("91001"));
    stub::Gate clip = provider.hold("GET", "/media/video.avi");
    // The test waits until the clip request is held, so the download is surely running before
    // setVideo looks for it.
    startDownload(toSongDataModel(item));
    ASSERT_TRUE(waitUntil([&] { return clip.held() == 1; }));
    header->setVideo(item);
    EXPECT_TRUE(shows(*header->downloadButton, QStringLiteral("Download Cancel"), AppImage::crossPlaylist));

    clip.release();
    ASSERT_TRUE(waitUntil([&] { return store().getSongBy(item.contentID).has_value(); }));
    // Once the record is stored, the offer turns to Downloaded with no further call.
    EXPECT_TRUE(shows(*header->downloadButton, QStringLiteral("Downloaded"), AppImage::removeDownload));
}

TEST_F(MusicVideoTopViewTest, TheHeaderHeightIsDecidedOnceFromTheWidthAndThePremiumFlag) {
    struct Case {
        double width;
        bool premium;
        double height;
    };
    // Premium adds 50 at both widths (338 against 288, 360 against 310), and width 414 is 22
    // taller than 375.
    for (const Case& c :
         {Case{375, true, 338}, Case{375, false, 288}, Case{414, true, 360}, Case{414, false, 310}}) {
        ui::Screen::setSize(QSizeF(c.width, 812));
        platform::openHostSettings()->setValue(QStringLiteral("isPremiumFeatureShow"), c.premium);
        resetMusicVideoTopHeaderHeight();
        EXPECT_EQ(musicVideoTopHeaderHeight(), c.height) << c.width << " " << c.premium;
        // Flipping the flag after the height is computed leaves the height unchanged.
        platform::openHostSettings()->setValue(QStringLiteral("isPremiumFeatureShow"), !c.premium);
        EXPECT_EQ(musicVideoTopHeaderHeight(), c.height) << "kept for the process";
    }
    // Restores the default screen size and clears the stored height so later tests start fresh.
    ui::Screen::setSize(ui::Screen::defaultSize);
    resetMusicVideoTopHeaderHeight();
}

}  // namespace
}  // namespace varnoli::test
