/*
 * Checks that CreatePlaylistCell::configure, given a playlist with no songs, sets the title and a
 * zero song count. It also replaces any artwork left in the image view with the AppImage::tmp
 * placeholder.
 */
#include "screens/create-playlist/cells/CreatePlaylistCell.h"

#include "common/AppImage.h"
#include "models/catalogue/UserPlaylistResponse.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include "../../ui/UiTest.h"

#include <memory>

namespace varnoli::test {
namespace {

class CreatePlaylistCellTest : public UiTest {
protected:
    std::unique_ptr<CreatePlaylistCell> cell{ui::make<CreatePlaylistCell>()};
};

TEST_F(CreatePlaylistCellTest, APlaylistWithoutSongsShowsThePlaceholderNotTheRowsEarlierArtwork) {
    QImage earlier(8, 8, QImage::Format_ARGB32);
    earlier.fill(Qt::red);
    // Red artwork stands in for an image from the cell's previous row, which configure must
    // overwrite.
    cell->imageIV->setImage(earlier);

    UserPlaylistModel empty;
    empty.name = QStringLiteral("Focus");
    cell->configure(empty);

    EXPECT_EQ(cell->titleLabel->text(), QStringLiteral("Focus"));
    EXPECT_EQ(cell->subtitleLabel->text(), QStringLiteral("Total Song : 0"));
    EXPECT_EQ(cell->imageIV->image(), AppImage(AppImage::tmp).image());
}

}  // namespace
}  // namespace varnoli::test
