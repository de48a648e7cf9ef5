/*
 * Exercises VideoSongCell, the row cell for videos. It covers the built look, the texts and a
 * minute-and-second duration, the stored download look and its reset on reuse, the more-button
 * callback, highlight and selection tinting, and the artwork request. Most tests use a fixture
 * that owns one cell laid out at 343 by 72. The artwork test uses the provider fixture instead, so
 * the requests can be read back.
 */
#include "common/VideoSongCell.h"

#include "common/AppColor.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/SongDataModel.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include "../ui/UiTest.h"
#include "ProviderTest.h"
#include "RowLook.h"
#include "WaitUntil.h"

#include <memory>

namespace varnoli {
namespace {

// The title, artist and play URL all derive from the id. Only the duration can be varied through
// an argument.
VideoDataModel video(const QString& id, const QString& duration = QStringLiteral("245")) {
    VideoDataModel item;
    item.contentID = id;
    item.title = QStringLiteral("Video ") + id;
    item.artist = QStringLiteral("Artist of ") + id;
    item.contentType = QStringLiteral("V");
    item.duration = duration;
    item.playURL = QStringLiteral("video/6101/") + id + QStringLiteral(".mp4");
    return item;
}

class VideoSongCellTest : public test::UiTest {
protected:
    VideoSongCellTest() {
        cell->setFrame(QRectF(0, 0, 343, 72));
        cell->layoutIfNeeded();
    }

    std::unique_ptr<VideoSongCell> cell{ui::make<VideoSongCell>()};
};

TEST_F(VideoSongCellTest, SetsItsLookOnceBuilt) {
    EXPECT_EQ(cell->layer().cornerRadius(), 8);
    EXPECT_EQ(cell->layer().shadowOffset(), QPointF(0, 2.77));
    EXPECT_EQ(cell->shadowView->layer().shadowRadius(), 4);
    EXPECT_EQ(cell->titleLabel->textColor(), AppColor::textPrimary());
    EXPECT_EQ(cell->durationLabel->textColor(), AppColor::textSecondary());
    EXPECT_EQ(cell->overlayView->layer().compositing(), ui::Layer::Compositing::Multiply);
    EXPECT_EQ(cell->overlayView->alpha(), 0.5);
    // The overlay covers exactly the icon's frame, as laid out by the fixture.
    EXPECT_EQ(cell->overlayView->frame(), cell->iconIV->frame());
    EXPECT_EQ(test::lookOf(*cell), test::plainLook);
    EXPECT_EQ(cell->video, std::nullopt);
}

TEST_F(VideoSongCellTest, ShowsTheVideosTextsAndItsDurationInMinutes) {
    // Trimmed whole seconds become minutes and seconds: 245 gives 4:05 and 3600 gives 60:00. Text
    // that is not a plain number shows 00:00, including an already formatted 4:05 and an empty
    // string. inf leaves the label empty.
    const struct {
        const char* duration;
        const char* shown;
    } cases[] = {
        {" 245 \n", "4:05"}, {"3600", "60:00"}, {"4:05", "00:00"},  // already written out: no number
        {"", "00:00"},       {"inf", ""},                           // a number that makes no time
    };
    for (const auto& c : cases) {
        cell->configure(video(QStringLiteral("1"), QString::fromUtf8(c.duration)));
        EXPECT_EQ(cell->durationLabel->text(), QString::fromUtf8(c.shown)) << c.duration;
    }
    EXPECT_EQ(cell->titleLabel->text(), "Video 1");
    EXPECT_EQ(cell->subtitleLabel->text(), "Artist of 1");
    EXPECT_EQ(cell->video->contentID, "1");

    VideoDataModel withoutArtist = video(QStringLiteral("2"));
    withoutArtist.artist.reset();
    // A missing artist empties the subtitle text.
    cell->configure(withoutArtist);
    EXPECT_EQ(cell->subtitleLabel->text(), "");
}

TEST_F(VideoSongCellTest, ShowsTheStoredDownloadAndDropsItOnReuse) {
    // The video is stored as a song through SongDataModel::fromContent, and the cell's download
    // lookup finds it there.
    DatabaseHandler{viewContext()}.saveSong(SongDataModel::fromContent(video(QStringLiteral("9"))));
    cell->configure(video(QStringLiteral("9")));
    EXPECT_EQ(test::lookOf(*cell), test::downloadedLook);

    cell->prepareForReuse();
    EXPECT_EQ(test::lookOf(*cell), test::plainLook);
    EXPECT_EQ(cell->titleLabel->text(), "Video 9");  // kept until the next configure

    cell->configure(video(QStringLiteral("9")));
    // Reconfiguring with another id drops the download look belonging to the previous one.
    cell->configure(video(QStringLiteral("10")));
    EXPECT_EQ(test::lookOf(*cell), test::plainLook);

    // A video without a play URL has no download to follow.
    VideoDataModel withoutUrl = video(QStringLiteral("11"));
    withoutUrl.playURL.reset();
    cell->configure(withoutUrl);
    EXPECT_EQ(test::lookOf(*cell), test::plainLook);
}

TEST_F(VideoSongCellTest, MoreButtonAsksTheOwner) {
    test::tap(cell->moreButton);  // nothing set: nothing happens
    int asked = 0;
    // Once onMorePreessed is set, each tap calls it once.
    cell->onMorePreessed = [&asked] { ++asked; };
    test::tap(cell->moreButton);
    EXPECT_EQ(asked, 1);
}

TEST_F(VideoSongCellTest, TintsWhileTouchedAndFadesASelection) {
    cell->setHighlighted(true);
    EXPECT_NEAR(cell->shadowView->backgroundColor().alphaF(), 0.2, 1e-4);
    cell->setHighlighted(false);
    EXPECT_EQ(cell->shadowView->backgroundColor().alpha(), 0);

    cell->setSelected(true);
    EXPECT_EQ(cell->titleLabel->textColor(), AppColor::accent());
    // After 400 ms the tint has faded completely while the accent title colour remains, so only
    // the tint animates.
    animator().advance(std::chrono::milliseconds(400));
    EXPECT_EQ(cell->shadowView->backgroundColor().alpha(), 0);
    EXPECT_EQ(cell->titleLabel->textColor(), AppColor::accent());
    cell->setSelected(false);
    EXPECT_EQ(cell->titleLabel->textColor(), AppColor::textPrimary());
}

// A separate fixture, so each case can build a fresh cell against the provider.
class VideoSongCellArtworkTest : public test::ProviderTest {};

// The <$size$> token becomes 300 and the space in the path is percent-encoded. An address without
// the token is requested as given.
TEST_F(VideoSongCellArtworkTest, AsksForTheArtworkAt300PixelsOnlyWhereTheAddressHasTheSizePlaceholder) {
    const QString base = test::toQString(provider.baseUrl());
    const struct {
        QString image;
        std::string target;
    } cases[] = {
        {base + QStringLiteral("/art/<$size$>/my video.jpg"), "/art/300/my%20video.jpg"},
        {base + QStringLiteral("/art/video.jpg"), "/art/video.jpg"},
    };
    for (const auto& c : cases) {
        // A fresh cell for each case, so nothing loaded in an earlier case affects it.
        std::unique_ptr<VideoSongCell> cell(ui::make<VideoSongCell>());
        VideoDataModel item = video(QStringLiteral("5"));
        item.image = c.image;
        cell->configure(item);
        // EXPECT rather than ASSERT, so a missing request fails only that case and the loop
        // carries on.
        EXPECT_TRUE(test::waitUntil([&] {
            const auto requests = provider.requests();
            return std::ranges::any_of(requests, [&](const auto& r) { return r.target == c.target; });
        })) << c.target;
    }
}

}  // namespace
}  // namespace varnoli
