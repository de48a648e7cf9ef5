/*
 * Builds the library shortcut card: a white card view inside the cell's content view holds four
 * tiles, each made by makeTile with an accent-tinted icon and a localized title. The constructor
 * creates and nests the views. awakeFromNib adds the rounded corners and the two shadows.
 * layoutSubviews sizes the card to the content view and splits its width evenly among the tiles
 * each time the cell is laid out.
 */
#include "screens/home/cells/DownloadHomeCell.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/CardShadow.h"
#include "common/TextKeys.h"
#include "screens/home/cells/DownloadHomeItem.h"
#include "ui/ImageView.h"

#include <array>

namespace varnoli {

namespace {

constexpr double kCornerRadius = 16;
constexpr double kTileInset = 8;

DownloadHomeItem* makeTile(AppImage icon, const QString& title) {
    auto* tile = new DownloadHomeItem;
    // The icon is drawn at 72 by 72, twice the 36-point icon side the tile lays it out at.
    tile->setIcon(icon.image(QSize(72, 72)));
    tile->setTitle(title);
    tile->imageIV->setTintColor(AppColor::accent());
    return tile;
}

}  // namespace

DownloadHomeCell::DownloadHomeCell()
    : shadowView(new ui::View),
      myDownloadView(makeTile(AppImage::download, localized(ScreenTitleKey::myDownloads))),
      watchLaterView(makeTile(AppImage::watchLater, localized(ScreenTitleKey::watchLater))),
      myPlaylistView(makeTile(AppImage::queueMusic, localized(ScreenTitleKey::myPlaylist))),
      myFavouriteView(makeTile(AppImage::favourites, localized(VideoMenuKey::favourites))) {
    shadowView->setBackgroundColor(AppColor::white());
    contentView()->addSubview(shadowView);
    for (DownloadHomeItem* tile : {myDownloadView, watchLaterView, myPlaylistView, myFavouriteView}) {
        shadowView->addSubview(tile);
    }
}

void DownloadHomeCell::awakeFromNib() {
    // The cell and the card share one radius; the cell's shadow is deeper and falls downward,
    // while the card's sits centred.
    setCornarRadius(kCornerRadius);
    cardShadow(layer(), 6, QPointF(0, 2.77));
    shadowView->setCornarRadius(kCornerRadius);
    cardShadow(shadowView->layer(), 4, QPointF(0, 0));
}

void DownloadHomeCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    shadowView->setFrame(area);
    const std::array tiles{myDownloadView, watchLaterView, myPlaylistView, myFavouriteView};
    // Example: a 340-wide area gives (340 − 16) / 4 = 81 per tile; the max keeps a tiny cell from
    // yielding a negative width.
    const double width = std::max(0.0, area.width() - 2 * kTileInset) / double(tiles.size());
    // The extra 8 leaves more room below than above; a 120-high area gives tiles 120 − 16 − 8 = 96
    // high.
    const double height = std::max(0.0, area.height() - 2 * kTileInset - 8);
    for (std::size_t at = 0; at < tiles.size(); ++at) {
        tiles[at]->setFrame(QRectF(kTileInset + double(at) * width, kTileInset, width, height));
    }
}

}  // namespace varnoli
