/*
 * Feeds the placeholder podcast list with six alternating block titles, all sized full width at a
 * fixed height. Even items become square-tile rows and odd items become video rows. Video rows are
 * emptied before they are shown.
 */
#include "screens/popular-podcast/PopularPodcastAdapter.h"

#include "common/DequeueCell.h"
#include "common/section-rows/HomeSquareCell.h"
#include "common/section-rows/HomeTrendingVideoCell.h"
#include "ui/Label.h"

#include <algorithm>

namespace varnoli {

PopularPodcastAdapter::PopularPodcastAdapter() {
    const QString trending = QStringLiteral("Trending Podcast");
    const QString video = QStringLiteral("Video Podcasts");
    // Six entries give six blocks: index 0 is a square row, 1 is a video row, and so on.
    dataSource = {trending, video, trending, video, trending, video};
}

void PopularPodcastAdapter::registerViews(ui::CollectionView& collection) {
    collection.registerCell<HomeTrendingVideoCell>(HomeTrendingVideoCell::kReuseIdentifier);
    collection.registerCell<HomeSquareCell>(HomeSquareCell::kReuseIdentifier);
    registerFooter(collection);
}

ui::CollectionViewCell* PopularPodcastAdapter::cellForItem(ui::CollectionView& collection,
                                                           const ui::IndexPath& path) {
    // Items 0, 2 and 4 get a square row, and items 1, 3 and 5 get a video row; neither uses the
    // title string.
    if (path.item % 2 == 0) {
        return &dequeueCell<HomeSquareCell>(collection, HomeSquareCell::kReuseIdentifier, path,
                                            "HomeSquareCell not load");
    }
    auto& videos = dequeueCell<HomeTrendingVideoCell>(collection, HomeTrendingVideoCell::kReuseIdentifier,
                                                      path, "HomeTrendingVideoCell not load");
    // A reused video row could still hold another row's title and videos, so both are cleared and
    // its inner list is reloaded.
    videos.titleLabel->setText(QString());
    videos.trendingVideos.clear();
    videos.collectionView->reloadData();
    return &videos;
}

std::optional<QSizeF> PopularPodcastAdapter::sizeForItem(ui::CollectionView& /*collection*/,
                                                         const ui::IndexPath& /*path*/) {
    // 32 is the screen's 16-point left and right insets; for example, a 400-point screen gives
    // blocks of 368 by 180.
    return QSizeF(std::max(0.0, ui::Screen::width() - 32), kBlockHeight);
}

}  // namespace varnoli
