/*
 * Serves the player's artwork pager: one page per song, with artwork loaded per cell, and one
 * colour record per song that starts at the defaults and is replaced once the artwork's colours
 * are analysed. Every asynchronous answer carries the index and the list counter it was asked for.
 * update bumps that counter, so isCurrent drops answers meant for an older list. When a swipe
 * settles, the delegate gets the song and its cached background colour.
 */
#include "screens/music-player/MusicPlayerAdapter.h"

#include "common/AppColor.h"
#include "core/ImageViewLoading.h"
#include "core/Log.h"
#include "core/TextHelpers.h"
#include "platform/Url.h"
#include "ui/ImageView.h"

namespace varnoli {

namespace {

constexpr double kArtworkCornerRadius = 16;

}  // namespace

MusicPlayerAdapter::MusicPlayerAdapter(const QList<SongDataModel>& songs,
                                       MusicPlayerAdapterProtocol* delegate)
    : delegate_(delegate) {
    update(songs);
}

ArtworkColors MusicPlayerAdapter::defaultColors() {
    return ArtworkColors{AppColor::accent(), AppColor::textPrimary(), AppColor::textSecondary(),
                         AppColor::background()};
}

std::optional<ArtworkColors> MusicPlayerAdapter::colorsAt(qint64 index) const {
    // An index of -1 or of size() gives no record, not a default one.
    if (index < 0 || index >= colorCached_.size()) {
        return std::nullopt;
    }
    return colorCached_.at(index);
}

void MusicPlayerAdapter::update(const QList<SongDataModel>& songs) {
    dataSource_ = songs;
    // One default record per song keeps colorCached_ as long as dataSource_; the at(index) in
    // pagerViewDidEndDecelerating relies on that.
    colorCached_ = QList<ArtworkColors>(songs.size(), defaultColors());
    ++list_;
}

int MusicPlayerAdapter::numberOfItems(ui::PagerView&) {
    return int(dataSource_.size());
}

ui::CollectionViewCell* MusicPlayerAdapter::cellForItem(ui::PagerView& pager, int index) {
    auto* cell = static_cast<ui::PagerViewCell*>(pager.dequeueReusableCell(kCellIdentifier, index));
    ui::ImageView* imageView = cell->imageView();
    imageView->layer().setCornerRadius(kArtworkCornerRadius);
    imageView->setClipsToBounds(true);
    cell->setHighlighted(false);
    // An index outside the songs still gets the styled cell, but no artwork load.
    if (index < 0 || index >= dataSource_.size()) {
        return cell;
    }
    // The counter is captured now. If update runs before the image or its colours arrive, list_
    // has moved on and the answer is dropped.
    const quint64 list = list_;
    const std::optional<QUrl> url = platform::makeUrl(imageURL(dataSource_.at(index).image, kArtworkPixels));
    loadImage(*imageView, url, {}, [this, index, list](const platform::ImageLoader::Result& result) {
        if (result) {
            artworkArrived(index, list, *result);
        }
    });
    return cell;
}

void MusicPlayerAdapter::artworkArrived(qint64 index, quint64 list, const QImage& image) {
    platform::analyseColors(image, platform::ColorQuality::lowest, this,
                            [this, index, list](const platform::ColorAnalysis& analysis) {
                                if (!isCurrent(index, list)) {
                                    return;
                                }
                                // An average alone recolours only the background of the defaults.
                                // When full colours also come, they are assigned last and win.
                                if (analysis.average) {
                                    ArtworkColors averaged = defaultColors();
                                    averaged.background = *analysis.average;
                                    colorCached_[index] = averaged;
                                }
                                if (analysis.colors) {
                                    colorCached_[index] = *analysis.colors;
                                }
                            });
}

bool MusicPlayerAdapter::isCurrent(qint64 index, quint64 list) const {
    return list == list_ && index >= 0 && index < colorCached_.size();
}

void MusicPlayerAdapter::pagerViewDidEndDecelerating(ui::PagerView& pager) {
    const int index = pager.currentIndex();
    log(LogLevel::info, QString::number(index));
    MusicPlayerAdapterProtocol* target = delegate_.get();
    // With no live delegate or an index outside the songs, a settled swipe only logs.
    if (target == nullptr || index < 0 || index >= dataSource_.size()) {
        return;
    }
    target->pagerDidChange(dataSource_.at(index), index, colorCached_.at(index).background);
}

}  // namespace varnoli
