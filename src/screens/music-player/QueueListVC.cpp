/*
 * Shows the play queue as a white card over a dimmed player. loadView builds the views and
 * viewDidLoad styles the card and wires the list to this controller. viewWillAppear selects and
 * centres the row at `index`, and viewDidLayoutSubviews frames the card from 120 points down. Rows
 * are read from `dataSource` whenever the list asks for them.
 */
#include "screens/music-player/QueueListVC.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/SongsCell.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Screen.h"

namespace varnoli {

namespace {

constexpr double kCornerRadius = 16;
// The card leaves the top of the player showing.
constexpr double kCardTop = 120;
constexpr double kHeaderHeight = 48;
constexpr double kCloseSide = 32;

}  // namespace

void QueueListVC::loadView() {
    auto* root = new ui::View;
    root->setBackgroundColor(QColor::fromRgbF(0, 0, 0, 0.4f));
    bgView = new ui::View;
    bgView->setBackgroundColor(AppColor::white());
    root->addSubview(bgView);

    dismissButton = new ui::Button;
    dismissButton->setImage(AppImage(AppImage::crossPlaylist).image());
    dismissButton->onTap([this] { onDismissPressed(); });
    bgView->addSubview(dismissButton);

    collectionView = new ui::CollectionView;
    bgView->addSubview(collectionView);
    setView(root);
}

void QueueListVC::viewDidLoad() {
    bgView->layer().setCornerRadius(kCornerRadius);
    bgView->layer().setMaskedCorners(ui::Layer::TopLeft | ui::Layer::TopRight);
    collectionView->registerCell<SongsCell>(kCellIdentifier);
    collectionView->setDelegate(this);
    collectionView->setDataSource(this);
    collectionView->setContentInset(ui::EdgeInsets::all(kInset));
}

void QueueListVC::viewWillAppear(bool animated) {
    // The view is laid out first so the collection view has its frame and row sizes before it
    // scrolls the selected row to the vertical centre.
    view()->layoutIfNeeded();
    collectionView->selectItem(ui::IndexPath{0, int(index)}, animated,
                               ui::ScrollPosition::CenteredVertically);
}

void QueueListVC::viewDidLayoutSubviews() {
    const QRectF bounds = view()->bounds();
    bgView->setFrame(QRectF(0, kCardTop, bounds.width(), bounds.height() - kCardTop));
    // Frames inside bgView are relative to the card. The close button sits 16 points from the
    // right and 8 points down in the 48-point header.
    dismissButton->setFrame(QRectF(bounds.width() - kInset - kCloseSide, (kHeaderHeight - kCloseSide) / 2,
                                   kCloseSide, kCloseSide));
    collectionView->setFrame(
        QRectF(0, kHeaderHeight, bounds.width(), std::max(0.0, bgView->bounds().height() - kHeaderHeight)));
}

void QueueListVC::onDismissPressed() {
    dismiss(true);
}

int QueueListVC::numberOfItems(ui::CollectionView&, int) {
    return int(dataSource.size());
}

ui::CollectionViewCell* QueueListVC::cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) {
    auto* cell = collection.dequeueReusableCell<SongsCell>(kCellIdentifier, path);
    cell->configure(dataSource.at(path.item));
    // Queue rows never show the more button.
    cell->moreButton->setHidden(true);
    return cell;
}

std::optional<QSizeF> QueueListVC::sizeForItem(ui::CollectionView&, const ui::IndexPath&) {
    return QSizeF(ui::Screen::width() - 2 * kInset, kRowHeight);
}

}  // namespace varnoli
