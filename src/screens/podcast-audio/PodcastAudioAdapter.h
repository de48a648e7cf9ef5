#pragma once

#include "base/WeakRef.h"
#include "common/detail-page/DetailRows.h"
#include "models/SongDataModel.h"
#include "models/feature/PodcastAudioResponse.h"

#include <QList>

#include <optional>

namespace varnoli {

class BiographyCell;

// What the podcast page's list tells its page, besides the header's buttons
// and a row's more menu.
class PodcastAudioProtocol : public virtual DetailPageOwner {
public:
    // A tile of the more-episodes strip.
    virtual void selectEpisode(const EpisodeModel& episode) = 0;
    // A track row: the page's songs and the row tapped.
    virtual void playTrack(const QList<SongDataModel>& songs, int index) = 0;
};

// The podcast page's list, always four sections: the episode's header, its
// about text, its tracks under an "Episodes" title, and the strip of the
// show's other episodes with the footer under it.
class PodcastAudioAdapter : public DetailList {
public:
    enum Section { header = 0, about = 1, tracks = 2, moreEpisodes = 3 };

    static constexpr double kHeaderHeight = 350;
    static constexpr double kEpisodesRowHeight = 178;
    static constexpr double kTracksTitleHeight = 20;
    static inline const QString kHeaderIdentifier = QStringLiteral("header");

    PodcastAudioAdapter(PodcastAudioProtocol* owner, EpisodeModel shown)
        : delegate(owner), episode(std::move(shown)) {}

    WeakRef<PodcastAudioProtocol> delegate;
    QList<TrackList> dataSource;
    // The episode of the header and the about text.
    EpisodeModel episode;
    QList<EpisodeModel> episodeList;
    // Kept across replies and episodes.
    bool isAboutSelect = false;

    // Every track as a song, in order.
    QList<SongDataModel> songList() const;

    int numberOfSections(ui::CollectionView& collection) override;
    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    ui::CollectionReusableView* viewForSupplementaryElement(ui::CollectionView& collection,
                                                            ui::SupplementaryKind kind,
                                                            const ui::IndexPath& path) override;

    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<ui::EdgeInsets> insetForSection(ui::CollectionView& collection, int section) override;
    std::optional<QSizeF> referenceSizeForHeader(ui::CollectionView& collection, int section) override;
    std::optional<QSizeF> referenceSizeForFooter(ui::CollectionView& collection, int section) override;
    bool shouldSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

    // Expands the about text or collapses it, and resizes it.
    void toggleAbout(BiographyCell& cell, ui::CollectionView& collection);

private:
    // The shown about cell's height for the current state; the collapsed
    // height while the cell is not on screen.
    double aboutHeight(ui::CollectionView& collection) const;
    ui::CollectionViewCell* aboutCell(ui::CollectionView& collection, const ui::IndexPath& path);
    ui::CollectionViewCell* episodesRow(ui::CollectionView& collection, const ui::IndexPath& path);
};

}  // namespace varnoli
