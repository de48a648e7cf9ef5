/*
 * Checks the look of small shared cells and a few helpers. Each cell is built with ui::make, given
 * a frame and laid out before anything is read, because radii and frames come from the laid-out
 * size. The picture tests point artwork URLs at the test provider. They configure a cell, wait
 * until its image view holds an image, and then count the requests made to the expanded path.
 */
#include "ProviderTest.h"
#include "WaitUntil.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/BottomSheetAttributes.h"
#include "common/CircularCellCV.h"
#include "common/CommonFooter.h"
#include "common/WTSongCell.h"
#include "models/ArtistDataModel.h"
#include "models/feature/HomeResponse.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/StackView.h"

#include "../ui/UiTest.h"

#include <gtest/gtest.h>

namespace varnoli {
namespace {

using SmallCells = test::UiTest;

TEST_F(SmallCells, ARoundTileIsRoundedToHalfTheCellsWidth) {
    // Two widths show that the radius follows the frame and is not fixed: 80 gives 40 and 120
    // gives 60. The height is 30 more than the width, so a radius that followed the height would
    // fail.
    for (const double width : {80.0, 120.0}) {
        auto* cell = ui::make<CircularCellCV>();
        cell->setFrame(QRectF(0, 0, width, width + 30));
        // Layout runs first so the radius reflects the frame that was just set.
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->imageIV->cornarRadius(), width / 2);
        EXPECT_EQ(cell->titleLabel->textColor(), AppColor::textPrimary());
        // The test owns the pointer ui::make returns, so it deletes the cell before the next
        // width.
        delete cell;
    }
}

TEST_F(SmallCells, TheSongTileIsAWhiteRoundedCardWithARoundPicture) {
    auto* cell = ui::make<WTSongCell>();
    cell->setFrame(QRectF(0, 0, 300, 72));
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->layer().cornerRadius(), 16);
    EXPECT_EQ(cell->backgroundColor(), AppColor::white());
    EXPECT_EQ(cell->titleLabel->textColor(), AppColor::textPrimary());
    EXPECT_EQ(cell->subtitleLabel->textColor(), AppColor::textSecondary());
    // The picture's radius is half of its own laid-out width, which makes it round. The next check
    // rules out a zero width, where 0 equals 0 / 2 and the check would pass trivially.
    EXPECT_EQ(cell->imageIV->cornarRadius(), cell->imageIV->bounds().width() / 2);
    EXPECT_GT(cell->imageIV->bounds().width(), 0);
    delete cell;
}

TEST_F(SmallCells, TheFooterCentresPoweredByBesideTheLogo) {
    // One wide, short frame and one narrow, tall frame: the stack has to stay centred in both.
    for (const QSizeF size : {QSizeF(375, 60), QSizeF(200, 120)}) {
        CommonFooter footer;
        footer.setFrame(QRectF(QPointF(), size));
        footer.layoutIfNeeded();
        // The stack is laid out on its own so its arranged subviews have frames before the gap
        // between them is measured.
        footer.stack()->layoutIfNeeded();

        EXPECT_TRUE(footer.clipsToBounds());
        EXPECT_EQ(footer.stack()->frame().center(), footer.bounds().center());
        const QList<ui::View*> parts = footer.stack()->arrangedSubviews();
        ASSERT_EQ(parts.size(), 2);
        auto* label = qobject_cast<ui::Label*>(parts[0]);
        auto* logo = qobject_cast<ui::ImageView*>(parts[1]);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(label->text(), "Powered By");
        EXPECT_EQ(label->font(), ui::Font::system(12, ui::Font::Weight::Medium));
        EXPECT_EQ(label->textColor(), AppColor::textPrimary());
        EXPECT_FALSE(logo->image().isNull());
        // The logo starts 8 points after the label's right edge.
        EXPECT_EQ(logo->frame().left() - label->frame().right(), 8);
    }
}

// A plain TEST with no fixture, because the attributes are a pure value. The height is the only
// input and every other field is expected to be constant.
TEST(BottomSheetAttributes, AreFullWidthAtTheHeightAskedOverAHalfDimmedScreen) {
    const ui::BottomSheetAttributes attributes = bottomSheetAttributes(300);
    EXPECT_EQ(attributes.height, 300);
    EXPECT_EQ(attributes.sheetBackground, QColor(Qt::white));
    EXPECT_EQ(attributes.screenBackground, QColor::fromRgbF(0, 0, 0, 0.5f));
    EXPECT_EQ(attributes.topCornerRadius, 15);
    EXPECT_TRUE(attributes.dismissOnTapOutside);
    EXPECT_TRUE(attributes.swipeToDismiss);
    EXPECT_EQ(attributes.animation, std::chrono::milliseconds(300));
}

using RoundTilePictures = test::ProviderTest;

TEST_F(RoundTilePictures, LoadThe300PixelFormAndAnArtistWithoutOneShowsThePlaceholder) {
    // Artwork goes to the test provider so each fetch can be counted. The <$size$> token is
    // expected to become 300 in the request path.
    const QString images = test::toQString(provider.baseUrl()) + "/media/images/";
    auto* cell = ui::make<CircularCellCV>();

    PatchModel patch;
    patch.image = images + "<$size$>/album/5101.jpg";
    cell->configure(patch);
    // A patch carries no title, so the label ends up empty.
    EXPECT_EQ(cell->titleLabel->text(), QString());
    // Image loads are asynchronous. waitUntil polls until one arrives, and the assertion stops the
    // test if none ever does.
    ASSERT_TRUE(test::waitUntil([&] { return !cell->imageIV->image().isNull(); }));
    EXPECT_EQ(provider.requestsTo("/media/images/300/album/5101.jpg").size(), 1u);
    // Kept so the artist picture can be told apart from this one later.
    const QImage album = cell->imageIV->image();

    ArtistDataModel artist;
    artist.artistName = QStringLiteral("Mira Sen");
    // An artist with no image URL gets the tmp placeholder straight away, with no wait, and it
    // replaces the album picture.
    cell->configure(artist);
    EXPECT_EQ(cell->titleLabel->text(), "Mira Sen");
    const QImage placeholder = AppImage(AppImage::tmp).image();
    EXPECT_EQ(cell->imageIV->image(), placeholder);

    artist.image = images + "<$size$>/artist/3101.jpg";
    cell->configure(artist);
    // Waits for a picture that is neither the earlier album picture nor the placeholder, so a
    // stale image cannot satisfy the wait.
    ASSERT_TRUE(test::waitUntil([&] {
        const QImage shown = cell->imageIV->image();
        return !shown.isNull() && shown != album && shown != placeholder;
    }));
    // Exactly one request shows that the cell did not fetch the same address twice.
    EXPECT_EQ(provider.requestsTo("/media/images/300/artist/3101.jpg").size(), 1u);
    delete cell;
}

}  // namespace
}  // namespace varnoli
