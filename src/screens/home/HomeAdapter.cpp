/*
 * Drives the home feed, one full-width row per Patch. addPatches appends loaded patches and may
 * insert the download shortcut. cellForItem picks the row cell from the patch's Design, fills it
 * and wires its taps to the HomeAdapterProtocol delegate. sizeForItem gives each Design a fixed
 * height. willDisplay asks the delegate for more once the last row shows, so pages keep arriving
 * through addPatches. rowIdentifier must map each Design to the class that cellForItem casts to,
 * or rowAs stops the app.
 */
#include "screens/home/HomeAdapter.h"

#include "common/CommonFooter.h"
#include "common/section-rows/HomeCircularCell.h"
#include "common/section-rows/HomeSquareCell.h"
#include "common/section-rows/HomeTrendingVideoCell.h"
#include "common/section-rows/PodcastLiveCell.h"
#include "core/AppData.h"
#include "core/Log.h"
#include "core/TextHelpers.h"
#include "models/ContentType.h"
#include "screens/home/HomeAdapterProtocol.h"
#include "screens/home/cells/BannerCell.h"
#include "screens/home/cells/DownloadHomeCell.h"
#include "screens/home/cells/DownloadHomeItem.h"
#include "screens/home/cells/HomeOfferCell.h"
#include "screens/home/cells/HomePlaylistCell.h"
#include "screens/home/cells/PivorellCell.h"
#include "ui/Label.h"
#include "ui/Screen.h"

#include <algorithm>
#include <iterator>

namespace varnoli {

namespace {

// Pixel size handed to imageURL for the live row's picture.
constexpr qint64 kLivePixels = 984;

// The library shortcut row, inserted by the feed itself.
Patch downloadShortcut() {
    Patch patch;
    patch.name = QStringLiteral("Download");
    patch.code = QStringLiteral("D");
    patch.contentType = QStringLiteral("download");
    // Only the Design matters: the download case of cellForItem reads none of the name, code or
    // content type, and addPatches finds the shortcut by its Design.
    patch.design = Design::download;
    return patch;
}

double rowWidth() {
    // Screen width less 16 points on each side.
    return ui::Screen::width() - 32;
}

double rowHeight(Design design) {
    switch (design) {
        case Design::artist:
            return 170;
        case Design::playlist:
            return 156;
        case Design::release:
        case Design::track:
        case Design::podcast:
        case Design::podcastShow:
            return 208;
        case Design::video:
            return 200;
        case Design::pivorell:
            return 150;
        case Design::download:
            return 120;
        case Design::podcastLive:
        case Design::discover:
            // Banner-like rows keep a fixed aspect: their height is the row width times
            // kBannerRatio.
            return rowWidth() * HomeAdapter::kBannerRatio;
        case Design::unknown:
            // Unknown rows get no height, which matches the zero size in sizeForItem.
            return 0;
    }
    // Reached only by a value outside the listed cases.
    return 0;
}

QString rowIdentifier(Design design) {
    switch (design) {
        case Design::artist:
            return HomeCircularCell::kReuseIdentifier;
        case Design::playlist:
            return HomePlaylistCell::kReuseIdentifier;
        case Design::release:
        case Design::track:
        case Design::podcast:
        case Design::podcastShow:
            return HomeSquareCell::kReuseIdentifier;
        case Design::video:
            return HomeTrendingVideoCell::kReuseIdentifier;
        case Design::pivorell:
            return PivorellCell::kReuseIdentifier;
        case Design::download:
            return DownloadHomeCell::kReuseIdentifier;
        case Design::podcastLive:
            return PodcastLiveCell::kReuseIdentifier;
        case Design::discover:
            return BannerCell::kReuseIdentifier;
        case Design::unknown:
            break;
    }
    // Unknown and any other value fall back to the plain cell registered under kUnknownIdentifier,
    // so the dequeue always has a registration.
    return HomeAdapter::kUnknownIdentifier;
}

template <class Row>
Row& rowAs(ui::CollectionViewCell* cell, const char* failure) {
    // qobject_cast gives null when the dequeued cell is not of the expected class; qFatal then
    // stops the app with the given message.
    auto* row = qobject_cast<Row*>(cell);
    if (row == nullptr) {
        qFatal("%s", failure);
    }
    return *row;
}

QString codeOf(const std::optional<QString>& contentType) {
    // Passes the item's type through ContentType (an absent one as an empty string) and compares
    // its raw code.
    return ContentType(contentType.value_or(QString())).rawValue();
}

}  // namespace

HomeAdapter::HomeAdapter(HomeAdapterProtocol* delegate) : delegate_(delegate) {}

void HomeAdapter::registerRows(ui::CollectionView& collection) {
    collection.registerCell<PodcastLiveCell>(PodcastLiveCell::kReuseIdentifier);
    collection.registerCell<HomeTrendingVideoCell>(HomeTrendingVideoCell::kReuseIdentifier);
    collection.registerCell<HomeOfferCell>(HomeOfferCell::kReuseIdentifier);
    collection.registerCell<HomeSquareCell>(HomeSquareCell::kReuseIdentifier);
    collection.registerCell<HomeCircularCell>(HomeCircularCell::kReuseIdentifier);
    collection.registerCell<HomePlaylistCell>(HomePlaylistCell::kReuseIdentifier);
    collection.registerCell<PivorellCell>(PivorellCell::kReuseIdentifier);
    collection.registerCell<DownloadHomeCell>(DownloadHomeCell::kReuseIdentifier);
    collection.registerCell<BannerCell>(BannerCell::kReuseIdentifier);
    collection.registerSupplementaryView<CommonFooter>(ui::SupplementaryKind::Footer,
                                                       CommonFooter::kReuseIdentifier);
    // Registered so that unknown designs still dequeue a cell.
    collection.registerCell<ui::CollectionViewCell>(kUnknownIdentifier);
}

void HomeAdapter::addPatches(const QList<Patch>& patches) {
    dataSource.append(patches);
    // The whole list is searched, so once a shortcut is in, later pages never add a second one.
    const bool hasShortcut =
        std::ranges::any_of(dataSource, [](const Patch& patch) { return patch.design == Design::download; });
    // The shortcut goes in third, only for premium-feature users, and only once the feed has at
    // least three rows. For example, a first page of 5 becomes 6 with the shortcut at index 2, and
    // a next page of 4 then brings it to 10 with no new shortcut. A first page of 2 gets none
    // until a later page lifts it past 3.
    if (AppData::shared().isPremiumFeatureShow() && dataSource.size() >= 3 && !hasShortcut) {
        dataSource.insert(2, downloadShortcut());
    }
}

ui::CollectionViewCell* HomeAdapter::cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) {
    // The closures below capture this copy, so a row's taps keep the section it was filled with
    // even if dataSource changes later.
    const Patch section = dataSource.at(path.item);
    ui::CollectionViewCell* cell = collection.dequeueReusableCell(rowIdentifier(section.design), path);
    switch (section.design) {
        case Design::artist: {
            auto& row = rowAs<HomeCircularCell>(cell, "cell load failed");
            row.dataSourceList = section.data;
            showSection(row, section);
            // The tapped artist is tagged with the section's code and sent together with all of
            // the section's items.
            row.onItemPressed = [this, section](const PatchModel& item) {
                PatchModel artist = item;
                artist.patchCode = section.code;
                delegate_->onArtistPressed(artist, section.data);
            };
            break;
        }
        case Design::playlist: {
            auto& row = rowAs<HomePlaylistCell>(cell, "Square cell load failed");
            row.dataSource = section.data;
            showSection(row, section);
            row.didSelectItem = [this, section](const PatchModel& item) {
                delegate_->onItemPressed(item, section.code);
            };
            break;
        }
        case Design::release:
        case Design::track:
        case Design::podcast:
        case Design::podcastShow: {
            auto& row = rowAs<HomeSquareCell>(cell, "Square cell load failed");
            row.dataSourceList = section.data;
            showSection(row, section);
            row.onItemPressed = [this, section](const PatchModel& item, int index) {
                // Podcast-show sections open the show. Otherwise, an item whose code is "PD" goes
                // to onSongsPressed with the whole section and its index, and anything else opens
                // as a single item.
                if (ContentType(section.contentType) == ContentType::ps) {
                    delegate_->onPodcastShowPressed(item, section.code);
                } else if (codeOf(item.contentType) == QLatin1String("PD")) {
                    delegate_->onSongsPressed(section.data, index, section.code);
                } else {
                    delegate_->onItemPressed(item, section.code);
                }
            };
            break;
        }
        case Design::video: {
            auto& row = rowAs<HomeTrendingVideoCell>(cell, "");
            // Cleared first, because the reused row may still hold another section's videos.
            row.trendingVideos.clear();
            std::ranges::transform(section.data, std::back_inserter(row.trendingVideos),
                                   &PatchModel::toVideoDataModel);
            showSection(row, section);
            row.onItemPressed = [this, section](int index) { delegate_->onVideoPressed(index, section); };
            break;
        }
        case Design::pivorell: {
            auto& row = rowAs<PivorellCell>(cell, "");
            // A section without items shows its title and no picture.
            row.configure(section.name, section.data.isEmpty() ? QString() : section.data.first().image);
            // The adapter is captured weakly, so a see-all tap after it is gone does nothing. The
            // tap sends the adapter's pivorell field as it is at tap time, not at fill time.
            row.onSeeAll = [adapter = WeakRef<HomeAdapter>(this), section] {
                if (adapter) {
                    adapter->delegate_->onPivorellPressed(adapter->pivorell, section.code);
                }
            };
            break;
        }
        case Design::download: {
            auto& row = rowAs<DownloadHomeCell>(cell, "");
            const WeakRef<HomeAdapter> adapter(this);
            // Builds one click handler per shortcut from a member-function pointer of the
            // delegate; each handler checks the weak adapter before calling.
            const auto opening = [adapter](void (HomeAdapterProtocol::*open)()) {
                return [adapter, open](DownloadHomeItem&) {
                    if (adapter) {
                        (adapter->delegate_->*open)();
                    }
                };
            };
            row.myDownloadView->onClick = opening(&HomeAdapterProtocol::onMyDownloadPressed);
            row.watchLaterView->onClick = opening(&HomeAdapterProtocol::onWatchLaterPressed);
            row.myPlaylistView->onClick = opening(&HomeAdapterProtocol::onMyPlaylistPressed);
            row.myFavouriteView->onClick = opening(&HomeAdapterProtocol::onMyFavouritePressed);
            break;
        }
        case Design::podcastLive: {
            auto& row = rowAs<PodcastLiveCell>(cell, "");
            // A live row with no items keeps whatever picture it had; willDisplay hides it.
            if (!section.data.isEmpty()) {
                row.configure(imageURL(section.data.first().image, kLivePixels));
            }
            break;
        }
        case Design::discover: {
            auto& row = rowAs<BannerCell>(cell, "");
            row.configure(section.data, section.code);
            // The banner's string argument is dropped; the delegate receives only the item.
            row.onBannerItemPressed = [this](const PatchModel& item, const QString&) {
                delegate_->onBannerItemPressed(item);
            };
            break;
        }
        case Design::unknown:
            // The row stays the plain placeholder cell, which sizeForItem sizes to zero.
            log(LogLevel::alert, QStringLiteral("Unknown design"));
            break;
    }
    return cell;
}

// The row's title and see-all button; its list was just assigned, so its tiles reload.
void HomeAdapter::showSection(HomeRowCell& row, const Patch& section) {
    row.titleLabel->setText(section.name);
    row.collectionView->reloadData();
    // Set again on every fill, so see-all reports the section now shown, not the one a reused row
    // had.
    row.seeAllPressed = [this, section] { delegate_->seeAll(section); };
}

ui::CollectionReusableView* HomeAdapter::viewForSupplementaryElement(ui::CollectionView& collection,
                                                                     ui::SupplementaryKind kind,
                                                                     const ui::IndexPath& path) {
    if (kind != ui::SupplementaryKind::Footer) {
        // Only footers are registered, so any other kind gets no view.
        return nullptr;
    }
    return collection.dequeueReusableSupplementaryView(kind, CommonFooter::kReuseIdentifier, path);
}

std::optional<QSizeF> HomeAdapter::sizeForItem(ui::CollectionView&, const ui::IndexPath& path) {
    const Design design = dataSource.at(path.item).design;
    if (design == Design::unknown) {
        // A zero size keeps an unknown row invisible while its index stays in the data.
        return QSizeF(0, 0);
    }
    return QSizeF(rowWidth(), rowHeight(design));
}

std::optional<ui::EdgeInsets> HomeAdapter::insetForSection(ui::CollectionView&, int) {
    // Only a bottom inset of kSpacing, which separates the last row from the footer.
    return ui::EdgeInsets{.top = 0, .left = 0, .bottom = kSpacing, .right = 0};
}

std::optional<QSizeF> HomeAdapter::referenceSizeForFooter(ui::CollectionView&, int) {
    return QSizeF(ui::Screen::width(), kFooterHeight);
}

void HomeAdapter::willDisplay(ui::CollectionView&, ui::CollectionViewCell& cell, const ui::IndexPath& path) {
    // The collection shows every row it places; a live row without items is
    // hidden here, and one with items shown, whatever section the reused row had.
    const Patch& section = dataSource.at(path.item);
    if (section.design == Design::podcastLive) {
        cell.setHidden(section.data.isEmpty());
    }
    // Any display of the last row asks for more (for example, item 9 of 10), including each time
    // that row scrolls back into view.
    if (path.item >= dataSource.size() - 1) {
        delegate_->loadMore();
    }
}

void HomeAdapter::didSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    const Patch& section = dataSource.at(path.item);
    if (section.design == Design::pivorell) {
        // A tap on the pivorell row itself goes to the top-chart handler, separate from its
        // see-all button.
        delegate_->onPivorellTopChartPressed(pivorell, section.code);
    } else if (section.design == Design::podcastLive && !section.data.isEmpty()) {
        // Live taps carry the section's first item; a live row without items ignores taps.
        delegate_->onPodcastLivePressed(section.data.first(), section.code);
    }
}

}  // namespace varnoli
