// The albums row of the album and artist pages, and its tiles.
#include "common/detail-page/AlbumCell.h"
#include "common/detail-page/ArtistAlbumCell.h"

#include "ProviderTest.h"
#include "WaitUntil.h"

#include "common/AppColor.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include "../../ui/UiTest.h"

#include <memory>

namespace varnoli::test {
namespace {

// A type R album with a fixed artist name, which the subtitle checks compare against.
AlbumDataModel album(const QString& id, const QString& title) {
    AlbumDataModel item;
    item.contentID = id;
    item.contentType = QStringLiteral("R");
    item.title = title;
    item.artistname = QStringLiteral("Nila Rahman");
    return item;
}

// Only the id and name are set, so a tile built from this shows a title alone.
EpisodeModel episode(const QString& name) {
    EpisodeModel item;
    item.id = 7301;
    item.name = name;
    return item;
}

using AlbumTilePictures = ProviderTest;

// A tile reused from an episode shows the album's subtitle again.
TEST_F(AlbumTilePictures, ShowTheTextsOfTheirItemAndItsArtworkAt300Pixels) {
    // The episode's address goes in imageURL and the album's in image. Both go through the same
    // size substitution to 300.
    const QString images = toQString(provider.baseUrl()) + "/media/images/";
    const std::unique_ptr<AlbumCell> tile(ui::make<AlbumCell>());

    EpisodeModel show = episode(QStringLiteral("Morning Ragas"));
    show.imageURL = images + "<$size$>/album/5101.jpg";
    tile->configure(show);
    EXPECT_EQ(tile->titleLabel->text(), "Morning Ragas");
    EXPECT_TRUE(tile->subtitleLabel->isHidden());
    // The first configure waits for an image to load. The later one waits on the request count
    // instead, because the tile already holds the episode's picture.
    ASSERT_TRUE(waitUntil([&] { return !tile->imageIV->image().isNull(); }));
    EXPECT_EQ(provider.requestsTo("/media/images/300/album/5101.jpg").size(), 1u);

    AlbumDataModel letters = album(QStringLiteral("5105"), QStringLiteral("Monsoon Letters"));
    letters.image = images + "<$size$>/album/5105.jpg";
    tile->configure(letters);
    EXPECT_EQ(tile->titleLabel->text(), "Monsoon Letters");
    EXPECT_EQ(tile->subtitleLabel->text(), "Nila Rahman");
    EXPECT_FALSE(tile->subtitleLabel->isHidden());
    ASSERT_TRUE(
        waitUntil([&] { return provider.requestsTo("/media/images/300/album/5105.jpg").size() == 1; }));

    EXPECT_EQ(tile->titleLabel->textColor(), AppColor::textPrimary());
    EXPECT_EQ(tile->subtitleLabel->textColor(), AppColor::textSecondary());
    // Album tiles round their picture by a fixed 8, unlike the round tiles.
    EXPECT_EQ(tile->imageIV->cornarRadius(), 8);
}

class ArtistAlbumCellTest : public UiTest {
protected:
    ArtistAlbumCellTest() {
        row->setFrame(QRectF(0, 0, 343, 212));
        // The data source mixes albums and an episode, so the row holds both kinds. reloadData and
        // both layouts must run before any tiles exist to be read.
        row->dataSource = {album(QStringLiteral("5101"), QStringLiteral("Monsoon Letters")),
                           episode(QStringLiteral("Morning Ragas")),
                           album(QStringLiteral("5105"), QStringLiteral("Paper Boats"))};
        row->collectionView->reloadData();
        row->layoutIfNeeded();
        row->collectionView->layoutIfNeeded();
    }

    AlbumCell* tileAt(int index) const {
        // Returns the tile in section 0 at index. The result is null if the cell there is not an
        // AlbumCell.
        return qobject_cast<AlbumCell*>(row->collectionView->cellForItem({0, index}));
    }

    std::unique_ptr<ArtistAlbumCell> row{ui::make<ArtistAlbumCell>()};
};

TEST_F(ArtistAlbumCellTest, ShowsOneTileOfTheFixedSizePerItemUnderItsTitle) {
    EXPECT_EQ(row->titleLabel->text(), "Albums");
    ASSERT_EQ(row->collectionView->numberOfItems(0), 3);
    for (int index = 0; index < 3; ++index) {
        ASSERT_NE(tileAt(index), nullptr) << index;
        // Every item gets ArtistAlbumCell::kTileSize, whatever its content.
        EXPECT_EQ(row->collectionView->frameForItem({0, index})->size(), ArtistAlbumCell::kTileSize) << index;
    }
    EXPECT_EQ(tileAt(0)->titleLabel->text(), "Monsoon Letters");
    EXPECT_EQ(tileAt(0)->subtitleLabel->text(), "Nila Rahman");
    EXPECT_EQ(tileAt(1)->titleLabel->text(), "Morning Ragas");
    EXPECT_TRUE(tileAt(1)->subtitleLabel->isHidden());
}

TEST_F(ArtistAlbumCellTest, ATapHandsOnTheItemAtItsPlace) {
    std::optional<AlbumRowItem> pressed;
    row->onAlbumItemPressed = [&pressed](const AlbumRowItem& item) { pressed = item; };
    // The row is shown so its viewport can receive a tap at a tile's centre.
    row->show();
    const auto tapTile = [this](int index) {
        test::tap(row->collectionView->viewport(), QRectF(tileAt(index)->geometry()).center());
    };
    tapTile(2);
    ASSERT_TRUE(pressed.has_value());
    // The callback receives the tapped item as its variant. The tap at index 2 yields the album
    // with id 5105, and the tap at index 1 yields the episode.
    EXPECT_EQ(std::get<AlbumDataModel>(*pressed).contentID, QStringLiteral("5105"));
    tapTile(1);
    EXPECT_EQ(std::get<EpisodeModel>(*pressed).name, "Morning Ragas");
}

}  // namespace
}  // namespace varnoli::test
