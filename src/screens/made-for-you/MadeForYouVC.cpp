/*
 * Builds the made-for-you screen: a horizontal chip row laid over the inherited song list, both
 * fed by one adapter that tells them apart by which collection view asks. loadView creates the
 * chip row, viewDidLoad wires the adapter and view model to both lists, and viewDidAppear selects
 * the first chip and starts a load. A chip tap reaches didSelectChip through the adapter's
 * didSelectChipItemAt closure and picks the matching view model load; the view model reports back
 * to this screen as its MadeForYouProtocol.
 */
#include "screens/made-for-you/MadeForYouVC.h"

#include "common/SongsCell.h"
#include "common/TextKeys.h"
#include "screens/made-for-you/cells/ChipCell.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

// A 30-point chip between the chip row's insets.
constexpr double kChipRowHeight = 16 + 30 + 8;

}  // namespace

// The coordinator lands in a weak field, so the screen never keeps it alive; the values are not
// read.
std::unique_ptr<ui::ViewController> MadeForYouVC::make(MadeForYouVCValues /*values*/,
                                                       std::shared_ptr<MainCoordinator> coordinator) {
    auto screen = std::make_unique<MadeForYouVC>();
    screen->coordinator = coordinator;
    return screen;
}

MadeForYouVC::MadeForYouVC() : DiscoveryListVC(Back::pop) {}

void MadeForYouVC::loadView() {
    // The base builds view() and collectionView first; both are used below.
    DiscoveryListVC::loadView();
    headerCollectionView = new ui::CollectionView;
    headerCollectionView->setScrollDirection(ui::ScrollDirection::Horizontal);
    headerCollectionView->setMinimumInteritemSpacing(8);
    headerCollectionView->setMinimumLineSpacing(8);
    view()->addSubview(headerCollectionView);
    collectionView->setMinimumLineSpacing(8);
}

void MadeForYouVC::layoutContent(const QRectF& area) {
    // The chip row takes the top 54 points and the list the rest: for an area at y 100 and 600
    // high, chips sit at y 100 and 54 high, and the list at y 154 and 546 high.
    headerCollectionView->setFrame(QRectF(area.left(), area.top(), area.width(), kChipRowHeight));
    collectionView->setFrame(area.adjusted(0, kChipRowHeight, 0, 0));
}

void MadeForYouVC::viewDidLoad() {
    titleLabel->setText(localized(ScreenTitleKey::madeForYou));
    vm = std::make_unique<MadeForYouVM>(this);
    // The adapter keeps headerCollectionView, which loadView must already have made, to tell the
    // chip row from the song list.
    adaptar = std::make_unique<MadeForYouAdapter>(headerCollectionView);
    // The raw this is captured; the adapter that holds the closure is owned by this screen.
    adaptar->didSelectChipItemAt = [this](const ui::IndexPath&, const MadeForYouAdapter::ChipModel& chip) {
        didSelectChip(chip);
    };

    collectionView->registerCell<SongsCell>(QStringLiteral("SongsCell"));
    collectionView->setDataSource(adaptar.get());
    collectionView->setDelegate(adaptar.get());
    collectionView->setContentInset(ui::EdgeInsets{.top = 8, .left = 16, .bottom = 16, .right = 16});

    headerCollectionView->registerCell<ChipCell>(ChipCell::kReuseIdentifier);
    headerCollectionView->setDataSource(adaptar.get());
    headerCollectionView->setDelegate(adaptar.get());
    // Top 16 plus bottom 8 around a 30-point chip give kChipRowHeight.
    headerCollectionView->setContentInset(ui::EdgeInsets{.top = 16, .left = 16, .bottom = 8, .right = 16});
}

void MadeForYouVC::viewDidAppear(bool /*animated*/) {
    // On every appearance, not only the first, the first chip is reselected and the artist load
    // runs again.
    headerCollectionView->selectItem(ui::IndexPath{0, 0}, true, ui::ScrollPosition::Left);
    vm->loadArtists();
}

void MadeForYouVC::didSelectChip(const MadeForYouAdapter::ChipModel& chip) {
    switch (chip.type) {
        case MadeForYouAdapter::ChipType::Album:
            vm->loadAlbums();
            return;
        case MadeForYouAdapter::ChipType::Artist:
            vm->loadArtists();
            return;
        case MadeForYouAdapter::ChipType::Songs:
            vm->loadSongs();
            return;
    }
}

}  // namespace varnoli
