/*
 * Configures an artist banner cell with a name and a picture address, lays it out, and checks its
 * captions, colours, round picture and gradient background. The picture address holds a size
 * placeholder that the cell fills before fetching. The test waits for the download and counts the
 * requests to the resolved path.
 */
#include "screens/artist-details/cells/ArtistBannerCell.h"

#include "ProviderTest.h"
#include "WaitUntil.h"

#include "common/AppColor.h"
#include "ui/GradientLayer.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <memory>

namespace varnoli::test {
namespace {

using ArtistBannerCellTest = ProviderTest;

// A reused banner whose address makes no picture shows none, not the last artist's.
TEST_F(ArtistBannerCellTest, ShowsTheArtistRoundOnTheRedCardWithTheFixedCaptions) {
    const std::unique_ptr<ArtistBannerCell> banner(ui::make<ArtistBannerCell>());
    // The banner is given its fixed height so layout can size the picture and the gradient.
    banner->setFrame(QRectF(0, 0, 343, ArtistBannerCell::kHeight));
    banner->configure(QStringLiteral("Nila Rahman"),
                      toQString(provider.baseUrl()) + "/media/images/<$size$>/artist/3101.jpg");
    banner->layoutIfNeeded();

    EXPECT_EQ(banner->artistNameLabel->text(), "Nila Rahman");
    EXPECT_EQ(banner->listenLabel->text(), "Listen To");
    EXPECT_EQ(banner->favouriteLabel->text(), "Favourite Songs");
    for (const ui::Label* label : {banner->artistNameLabel, banner->listenLabel, banner->favouriteLabel}) {
        EXPECT_EQ(label->textColor(), AppColor::white()) << label->text().toStdString();
    }
    ASSERT_TRUE(waitUntil([&] { return !banner->imageIV->image().isNull(); }));
    EXPECT_EQ(provider.requestsTo("/media/images/300/artist/3101.jpg").size(), 1u);
    // A corner radius of half the picture's height makes it a circle.
    EXPECT_EQ(banner->imageIV->cornarRadius(), banner->imageIV->frame().height() / 2);
    ASSERT_NE(banner->gradient, nullptr);
    EXPECT_EQ(banner->gradient->colors().front(), AppColor::accent());
    // The gradient covers the whole cell, its first colour the accent.
    EXPECT_EQ(banner->gradient->frame(), banner->bounds());

    banner->configure(QStringLiteral("Arun Vale"), QStringLiteral("not a picture"));
    EXPECT_EQ(banner->artistNameLabel->text(), "Arun Vale");
    EXPECT_TRUE(banner->imageIV->image().isNull());
}

}  // namespace
}  // namespace varnoli::test
