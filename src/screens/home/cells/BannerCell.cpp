/*
 * Shows a section's banners as a horizontal, paged carousel inside one home row. The cell is its
 * inner collection view's data source and delegate: configure stores the banners and section code
 * and reloads, cellForItem fills a PodcastLiveCell page with each banner's picture, and
 * willDisplay moves the dots. A tap hands the item and code to onBannerItemPressed.
 */
#include "screens/home/cells/BannerCell.h"

#include "common/AppColor.h"
#include "common/section-rows/PodcastLiveCell.h"
#include "core/ImageViewLoading.h"
#include "core/TextHelpers.h"
#include "platform/Url.h"
#include "ui/ImageView.h"
#include "ui/PageControl.h"

namespace varnoli {

namespace {

constexpr double kCornerRadius = 16;
constexpr double kDotsHeight = 24;

}  // namespace

BannerCell::BannerCell() : collectionView(new ui::CollectionView), pageControl(new ui::PageControl) {
    collectionView->setScrollDirection(ui::ScrollDirection::Horizontal);
    collectionView->setBackgroundColor(Qt::transparent);
    pageControl->setPageIndicatorTintColor(AppColor::white());
    pageControl->setCurrentPageIndicatorTintColor(AppColor::accent());
    contentView()->addSubview(collectionView);
    contentView()->addSubview(pageControl);
}

void BannerCell::awakeFromNib() {
    // The rounded corners only show on the content because clipping is turned on with them.
    setCornarRadius(kCornerRadius);
    setClipsToBounds(true);
    // The page cell must be registered here, before configure's first reload dequeues it.
    collectionView->registerCell<PodcastLiveCell>(PodcastLiveCell::kReuseIdentifier);
    collectionView->setDelegate(this);
    collectionView->setDataSource(this);
    // With paging on and each item sized to the carousel's bounds with no spacing, each swipe
    // lands on exactly one banner.
    collectionView->setPagingEnabled(true);
    // The dots only show where the pages are; swiping moves them.
    pageControl->setUserInteractionEnabled(false);
}

void BannerCell::configure(const QList<PatchModel>& banners, const QString& sectionCode) {
    dataSource = banners;
    patchCode = sectionCode;
    // The dot count follows the new banners, but the current dot is only set again by willDisplay.
    pageControl->setNumberOfPages(int(dataSource.size()));
    collectionView->reloadData();
}

ui::CollectionViewCell* BannerCell::cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) {
    auto* page = collection.dequeueReusableCell<PodcastLiveCell>(PodcastLiveCell::kReuseIdentifier, path);
    if (page == nullptr) {
        // A missing page cell ends the program instead of showing an empty page.
        qFatal("Banner page load failed");
    }
    // A banner without an address shows no picture, never the one a reused page had.
    const std::optional<QString>& banner = dataSource.at(path.item).banner;
    loadImage(*page->imageIv, banner ? platform::makeUrl(imageURL(*banner, kBannerPixels)) : std::nullopt);
    return page;
}

void BannerCell::willDisplay(ui::CollectionView&, ui::CollectionViewCell&, const ui::IndexPath& path) {
    // The dot follows whichever page starts to come into view, so partway through a swipe it may
    // already show the next page.
    pageControl->setCurrentPage(path.item);
}

void BannerCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    collectionView->setFrame(area);
    // The dots sit over the bottom 24 points of the banner, not below it.
    pageControl->setFrame(QRectF(0, area.height() - kDotsHeight, area.width(), kDotsHeight));
}

}  // namespace varnoli
