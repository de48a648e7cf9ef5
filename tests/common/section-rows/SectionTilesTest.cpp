// The tiles of the titled rows that the feed, search and podcast pages share.
#include "common/AppColor.h"
#include "common/section-rows/HomeCircularCell.h"
#include "common/section-rows/HomeSquareCell.h"
#include "common/section-rows/HomeVideoCell.h"
#include "common/section-rows/SquareSubCell.h"
#include "common/section-rows/TVideoCell.h"
#include "models/AlbumDataModel.h"
#include "models/VideoDataModel.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include "../../screens/home/HomeSections.h"
#include "../../ui/UiTest.h"

#include <memory>

namespace varnoli::test {
namespace {

class SectionTilesTest : public UiTest {};

TEST_F(SectionTilesTest, RoundTilesFollowTheListsHeightAndNeverGetANegativeWidth) {
    // The expected sizes follow height = list height − 32 and width = height − 40, both floored at
    // zero. So 200 gives 128 by 168, 50 gives 0 by 18, and 20 gives 0 by 0.
    auto row = makeRow<HomeCircularCell>({343, 170});
    for (const auto& [listHeight, tile] : std::vector<std::pair<double, QSizeF>>{
             {200, {128, 168}}, {72, {0, 40}}, {50, {0, 18}}, {20, {0, 0}}}) {
        row->collectionView->setFrame(QRectF(0, 36, 343, listHeight));
        EXPECT_EQ(row->sizeForItem(*row->collectionView, {0, 0}), tile) << listHeight;
    }
}

// homeItem fills the title and artist as Title and Artist followed by its key. An item with both
// unset shows empty texts.
TEST_F(SectionTilesTest, SquareTilesShowTheItemsTextsWithTheMarkHidden) {
    auto row = makeRow<HomeSquareCell>({343, 208});
    PatchModel bare = homeItem("x");
    bare.title.reset();
    bare.artist.reset();
    row->dataSourceList = {homeItem("a"), bare};
    row->collectionView->reloadData();
    // The collection is reloaded and then laid out so that cellForItem has cells to return.
    row->collectionView->layoutIfNeeded();

    auto* first = qobject_cast<SquareSubCell*>(row->collectionView->cellForItem({0, 0}));
    auto* second = qobject_cast<SquareSubCell*>(row->collectionView->cellForItem({0, 1}));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->titleLabel->text(), "Title a");
    EXPECT_EQ(first->subtitleLabel->text(), "Artist a");
    EXPECT_TRUE(first->markIV->isHidden());
    EXPECT_EQ(second->titleLabel->text(), QString());
    EXPECT_EQ(second->subtitleLabel->text(), QString());
}

// configure reacts only to models it knows. A video model leaves the earlier texts in place, while
// an album model replaces them.
TEST_F(SectionTilesTest, ASquareTileFilledFromAnyOtherValueStaysAsItWas) {
    std::unique_ptr<SquareSubCell> tile(ui::make<SquareSubCell>());
    tile->configure(homeItem("a"));
    tile->configure(std::any(homeItem("b").toVideoDataModel()));
    EXPECT_EQ(tile->titleLabel->text(), "Title a");
    AlbumDataModel album;
    album.title = QStringLiteral("Album");
    tile->configure(std::any(album));
    EXPECT_EQ(tile->titleLabel->text(), "Album");
}

// The home tile names the video's `artist`, the plain one its `artistname`;
// both set their texts dark on the page, under the picture.
TEST_F(SectionTilesTest, VideoTilesPutTheirDarkTextsUnderThePicture) {
    VideoDataModel video;
    video.title = QStringLiteral("Rain Song");
    video.artist = QStringLiteral("Nila Rahman");
    std::unique_ptr<HomeVideoCell> home(ui::make<HomeVideoCell>());
    std::unique_ptr<TVideoCell> plain(ui::make<TVideoCell>());
    // The references let one loop check both tiles the same way.
    const struct {
        const char* name;
        ui::CollectionViewCell& cell;
        ui::ImageView& picture;
        ui::Label& title;
        ui::Label& subtitle;
    } tiles[] = {
        {"home", *home, *home->imageIV, *home->titleLabel, *home->subtitleLabel},
        {"plain", *plain, *plain->imageIV, *plain->titleLabel, *plain->subtitlelabel},
    };
    // The home tile is filled before the artist moves to artistname, the field the plain tile
    // reads.
    home->configure(video);
    video.artistname = video.artist;
    video.artist.reset();
    plain->configure(video);
    // In a 180 by 130 frame, the title sits below the picture and the subtitle below the title,
    // still inside the frame. The picture keeps over 80 points of height.
    for (const auto& tile : tiles) {
        tile.cell.setFrame(QRectF(0, 0, 180, 130));
        tile.cell.layoutIfNeeded();
        EXPECT_EQ(tile.title.text(), "Rain Song") << tile.name;
        EXPECT_EQ(tile.subtitle.text(), "Nila Rahman") << tile.name;
        EXPECT_EQ(tile.title.textColor(), AppColor::textPrimary()) << tile.name;
        EXPECT_EQ(tile.subtitle.textColor(), AppColor::textSecondary()) << tile.name;
        EXPECT_GE(tile.title.frame().top(), tile.picture.frame().bottom()) << tile.name;
        EXPECT_GE(tile.subtitle.frame().top(), tile.title.frame().bottom()) << tile.name;
        EXPECT_LE(tile.subtitle.frame().bottom(), 130) << tile.name;
        EXPECT_GT(tile.picture.frame().height(), 80) << tile.name;
    }
    // The home tile's overlay covers exactly its picture.
    EXPECT_EQ(home->overlayView->frame(), home->imageIV->frame());
}

}  // namespace
}  // namespace varnoli::test
