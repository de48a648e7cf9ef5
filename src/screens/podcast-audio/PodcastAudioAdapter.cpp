/*
 * Drives the podcast page's four-section list: it dequeues and fills the header, the about card,
 * one row per track and the more-episodes strip, sizes each section, and hands taps back to the
 * page through its weak delegate. Callbacks stored in cells hold weak references to the adapter,
 * the page, the cell or the list, so a tap after any of them is gone does nothing. The about
 * card's expanded flag lives here, and toggling it reloads that item so sizeForItem reads the new
 * height.
 */
#include "screens/podcast-audio/PodcastAudioAdapter.h"

#include "common/AppColor.h"
#include "common/SongsCell.h"
#include "common/TextKeys.h"
#include "common/detail-page/AlbumTopCell.h"
#include "common/detail-page/BiographyCell.h"
#include "screens/podcast-audio/cells/PodcastAudioEpisodeCell.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/Screen.h"

#include <QPointer>

namespace varnoli {

namespace {

// Used for the about card's overlap with the header, the tracks' top gap and the last section's
// margins.
constexpr double kGap = 16;

// Built fresh on each dequeue of the tracks header; it resizes with the header view.
ui::Label* tracksTitle(const QRectF& bounds) {
    auto* label = new ui::Label;
    label->setText(localized(EpisodeSectionKey::episodes));
    label->setFont(ui::Font::system(16, ui::Font::Weight::Medium));
    label->setTextColor(AppColor::textPrimary());
    label->setFrame(bounds);
    label->setAutoresizingMask(ui::View::FlexibleWidth | ui::View::FlexibleHeight);
    return label;
}

}  // namespace

QList<SongDataModel> PodcastAudioAdapter::songList() const {
    QList<SongDataModel> songs;
    songs.reserve(dataSource.size());
    for (const TrackList& track : dataSource) {
        songs << SongDataModel::fromTrackList(track);
    }
    return songs;
}

int PodcastAudioAdapter::numberOfSections(ui::CollectionView&) {
    // moreEpisodes is the last section, so this gives 3 + 1 = 4.
    return moreEpisodes + 1;
}

int PodcastAudioAdapter::numberOfItems(ui::CollectionView&, int section) {
    // Only the tracks section varies; each other section holds one item even when its content is
    // empty, so an empty strip still shows its row.
    return section == tracks ? int(dataSource.size()) : 1;
}

ui::CollectionViewCell* PodcastAudioAdapter::cellForItem(ui::CollectionView& collection,
                                                         const ui::IndexPath& path) {
    switch (path.section) {
        case header: {
            auto* cell = dequeueCell<AlbumTopCell>(collection, QStringLiteral("AlbumTopCell"), path);
            cell->configure(episode);
            wireHeader(*cell, delegate.get());
            return cell;
        }
        case about:
            return aboutCell(collection, path);
        case tracks: {
            auto* cell = dequeueCell<SongsCell>(collection, QStringLiteral("SongsCell"), path);
            const TrackList& track = dataSource.at(path.item);
            cell->configure(track);
            // The row keeps the caller-tune button of what it showed before;
            // a podcast track is never a caller tune.
            cell->rbtButton->setHidden(true);
            // The callback captures the weak delegate and a copy of the song, so a reused row's
            // menu opens the song it shows now and does nothing once the page is gone.
            cell->onMoreMenu = [page = delegate, song = SongDataModel::fromTrackList(track)] {
                if (page) {
                    page->openMoreMenu(song);
                }
            };
            return cell;
        }
        default:
            // Any section past tracks, which is moreEpisodes.
            return episodesRow(collection, path);
    }
}

ui::CollectionViewCell* PodcastAudioAdapter::aboutCell(ui::CollectionView& collection,
                                                       const ui::IndexPath& path) {
    auto* cell = dequeueCell<BiographyCell>(collection, BiographyCell::kReuseIdentifier, path);
    // The expanded flag comes from the adapter, so a reused card shows the stored state.
    cell->configure(localized(EpisodeSectionKey::aboutEpisode), episode.details, isAboutSelect);
    // QPointer clears itself when its object is destroyed, so the callback can tell whether the
    // adapter, this cell and the list still exist before toggling.
    WeakRef<PodcastAudioAdapter> self(this);
    QPointer<BiographyCell> shown(cell);
    QPointer<ui::CollectionView> list(&collection);
    cell->onReadMoreClick = [self, shown, list] {
        if (self && shown && list) {
            self->toggleAbout(*shown, *list);
        }
    };
    return cell;
}

ui::CollectionViewCell* PodcastAudioAdapter::episodesRow(ui::CollectionView& collection,
                                                         const ui::IndexPath& path) {
    auto* cell =
        dequeueCell<PodcastAudioEpisodeCell>(collection, PodcastAudioEpisodeCell::kReuseIdentifier, path);
    cell->titleLabel->setText(localized(EpisodeSectionKey::moreEpissode));
    // The strip takes the episode list and reloads at once, since a reused row may still hold
    // another episode's tiles.
    cell->dataSource = episodeList;
    cell->collectionView->reloadData();
    // Both the adapter and its delegate are checked, so a tap after either is gone is dropped.
    cell->onEpisodeItemSelect = [self = WeakRef<PodcastAudioAdapter>(this)](const EpisodeModel& tapped) {
        if (self && self->delegate) {
            self->delegate->selectEpisode(tapped);
        }
    };
    return cell;
}

void PodcastAudioAdapter::toggleAbout(BiographyCell& cell, ui::CollectionView& collection) {
    // Flip first, then show and reload: reloadItems makes the list ask sizeForItem again, which
    // reads isAboutSelect through aboutHeight.
    isAboutSelect = !isAboutSelect;
    cell.showExpanded(isAboutSelect);
    collection.reloadItems({ui::IndexPath{about, 0}});
}

ui::CollectionReusableView* PodcastAudioAdapter::viewForSupplementaryElement(ui::CollectionView& collection,
                                                                             ui::SupplementaryKind kind,
                                                                             const ui::IndexPath& path) {
    if (kind != ui::SupplementaryKind::Header) {
        return DetailList::viewForSupplementaryElement(collection, kind, path);
    }
    ui::CollectionReusableView* view =
        collection.dequeueReusableSupplementaryView(kind, kHeaderIdentifier, path);
    if (view == nullptr) {
        return nullptr;
    }
    // A reused header may still hold an earlier title; removing every subview and deleting it
    // later leaves at most one title and avoids deleting during the current event.
    for (ui::View* old : view->subviews()) {
        old->removeFromSuperview();
        old->deleteLater();
    }
    // Only the tracks section gets a title; the other headers stay empty, and their reference size
    // is zero.
    if (path.section == tracks) {
        view->addSubview(tracksTitle(view->bounds()));
    }
    return view;
}

double PodcastAudioAdapter::aboutHeight(ui::CollectionView& collection) const {
    // The list returns a cell only while it is on screen, and qobject_cast yields null for a cell
    // of another type; both fall back to the collapsed height.
    const auto* cell = qobject_cast<BiographyCell*>(collection.cellForItem({about, 0}));
    if (cell == nullptr) {
        return BiographyCell::kCollapsedHeight;
    }
    return isAboutSelect ? cell->maximumHeight : cell->minimumHeight;
}

std::optional<QSizeF> PodcastAudioAdapter::sizeForItem(ui::CollectionView& collection,
                                                       const ui::IndexPath& path) {
    // kSideInsets comes from DetailList; every row spans the same width.
    const double width = ui::Screen::width() - kSideInsets;
    switch (path.section) {
        case header:
            return QSizeF(width, kHeaderHeight);
        case about:
            return QSizeF(width, aboutHeight(collection));
        case tracks:
            return QSizeF(width, kSongHeight);
        default:
            return QSizeF(width, kEpisodesRowHeight);
    }
}

// The about card tucks under the header's buttons; the tracks keep a gap
// only when there are some; the last section carries the bottom margin.
std::optional<ui::EdgeInsets> PodcastAudioAdapter::insetForSection(ui::CollectionView& collection,
                                                                   int section) {
    // Checked before the switch: with four sections, section 3 gets 16 above and below whatever
    // its case would say.
    if (section == collection.numberOfSections() - 1) {
        return ui::EdgeInsets{kGap, 0, kGap, 0};
    }
    switch (section) {
        case about:
            // A top inset of -16 pulls the card up by one gap; the 16 below separates it from the
            // tracks.
            return ui::EdgeInsets{-kGap, 0, kGap, 0};
        case tracks:
            // An empty track list gets no extra 16-point gap above it, though its 20-point title
            // header still shows.
            return ui::EdgeInsets{dataSource.isEmpty() ? 0 : kGap, 0, 0, 0};
        default:
            return ui::EdgeInsets{};
    }
}

std::optional<QSizeF> PodcastAudioAdapter::referenceSizeForHeader(ui::CollectionView&, int section) {
    // Only tracks has a title header, 20 tall; a zero size hides the others.
    return section == tracks ? QSizeF(ui::Screen::width() - kSideInsets, kTracksTitleHeight) : QSizeF(0, 0);
}

std::optional<QSizeF> PodcastAudioAdapter::referenceSizeForFooter(ui::CollectionView& collection,
                                                                  int section) {
    // The footer sits under the last section and spans the whole screen width, not the inset
    // width.
    return section == collection.numberOfSections() - 1 ? QSizeF(ui::Screen::width(), kFooterHeight)
                                                        : QSizeF(0, 0);
}

bool PodcastAudioAdapter::shouldSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    // Only track rows are selectable; the header, about card and strip handle their own taps.
    return path.section == tracks;
}

void PodcastAudioAdapter::didSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    // The bound check drops a tap on a row the data source no longer has; the whole song list goes
    // with the index, so the player gets the tracks in order and the tapped position.
    if (path.section == tracks && path.item < dataSource.size() && delegate) {
        delegate->playTrack(songList(), path.item);
    }
}

}  // namespace varnoli
