/*
 * Checks the menu option view. A tap reaches the listener only once one is set, and configure
 * changes only the shown label and icon image, leaving the stored title and icon as they were.
 */
#include "screens/music-video-player/VideoMenuView.h"

#include "common/AppImage.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

namespace varnoli::test {
namespace {

TEST(VideoMenuViewTest, ATapReachesTheListenerWithTheOptionTapped) {
    VideoMenuView option;
    option.tapGesture();  // no listener: nothing happens
    VideoMenuView* tapped = nullptr;
    option.listener = [&](VideoMenuView& view) { tapped = &view; };
    option.tapGesture();
    EXPECT_EQ(tapped, &option);
}

TEST(VideoMenuViewTest, AShownStateLeavesTheTitleAndIconFieldsAlone) {
    VideoMenuView option;
    option.setTitle(QStringLiteral("Share"));
    option.configure(QStringLiteral("Download Cancel"), AppImage::crossPlaylist);
    EXPECT_EQ(option.titleLabel->text(), QStringLiteral("Download Cancel"));
    EXPECT_EQ(option.iconIV->image(), AppImage(AppImage::crossPlaylist).image());
    EXPECT_EQ(option.title(), QStringLiteral("Share"));
    EXPECT_FALSE(option.icon());
    // setTitle after configure still updates the shown label, so both paths write to the same
    // label.
    option.setTitle(QStringLiteral("Saved"));
    EXPECT_EQ(option.titleLabel->text(), QStringLiteral("Saved"));
}

}  // namespace
}  // namespace varnoli::test
