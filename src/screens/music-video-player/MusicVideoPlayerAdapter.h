#pragma once

#include "base/WeakRef.h"
#include "models/VideoDataModel.h"
#include "ui/CollectionView.h"

#include <QList>

namespace varnoli {

// What a row of the music-video list asks of its screen.
class MusicVideoPlayerAdapterProtocol : public virtual WeakTarget {
public:
    virtual void didSelectVideo(int at) = 0;
    virtual void openMoreMenu(const VideoDataModel& video) = 0;

protected:
    ~MusicVideoPlayerAdapterProtocol() override = default;
};

// The list under the music-video header: one video row per video, 30 points
// of empty header above them.
class MusicVideoPlayerAdapter final : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    static constexpr double kRowHeight = 72;
    static constexpr double kHeaderGap = 30;

    MusicVideoPlayerAdapter(MusicVideoPlayerAdapterProtocol* screen, QList<VideoDataModel> videos);

    WeakRef<MusicVideoPlayerAdapterProtocol> presenter;
    const QList<VideoDataModel> dataSource;

    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> referenceSizeForHeader(ui::CollectionView& collection, int section) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
};

}  // namespace varnoli
