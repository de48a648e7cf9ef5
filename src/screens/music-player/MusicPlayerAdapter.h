#pragma once

#include "models/SongDataModel.h"
#include "platform/DominantColors.h"
#include "ui/PagerView.h"

#include <QColor>
#include <QList>
#include <QObject>

#include <optional>

namespace varnoli {

// The colours a song's artwork gives the player.
using ArtworkColors = platform::DominantColors;

// What the screen hears of its pager.
class MusicPlayerAdapterProtocol : public virtual WeakTarget {
public:
    // The user swiped to the page of `song`, whose cached background colour is `color`.
    virtual void pagerDidChange(const SongDataModel& song, qint64 index,
                                const std::optional<QColor>& color) = 0;
};

// The artwork pager's pages, one per song, and one colour record per song
// learnt from its artwork.
class MusicPlayerAdapter : public QObject, public ui::PagerViewDataSource, public ui::PagerViewDelegate {
    Q_OBJECT

public:
    static inline const QString kCellIdentifier = QStringLiteral("cell");
    static constexpr qint64 kArtworkPixels = 300;

    MusicPlayerAdapter(const QList<SongDataModel>& songs, MusicPlayerAdapterProtocol* delegate);

    // Until its artwork has been looked at.
    static ArtworkColors defaultColors();

    const QList<SongDataModel>& dataSource() const { return dataSource_; }
    const QList<ArtworkColors>& colorCached() const { return colorCached_; }
    // The record of the song at `index`, when there is one.
    std::optional<ArtworkColors> colorsAt(qint64 index) const;

    // A new list: every record back to the default; answers about the old list are dropped.
    void update(const QList<SongDataModel>& songs);

    int numberOfItems(ui::PagerView& pager) override;
    ui::CollectionViewCell* cellForItem(ui::PagerView& pager, int index) override;
    void pagerViewDidEndDecelerating(ui::PagerView& pager) override;

private:
    void artworkArrived(qint64 index, quint64 list, const QImage& image);
    // Whether an answer asked for `index` of `list` still belongs here.
    bool isCurrent(qint64 index, quint64 list) const;

    WeakRef<MusicPlayerAdapterProtocol> delegate_;
    QList<SongDataModel> dataSource_;
    QList<ArtworkColors> colorCached_;
    quint64 list_ = 0;
};

}  // namespace varnoli
