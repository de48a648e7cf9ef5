/*
 * Drives a host window around the library's tab bar and navigation stack through repeated visits
 * to the album page, artist page, full player and more menu. prepare must run first: it fetches
 * one album and the popular artists, then opens the player and pauses it so its bar stays. Each
 * round then runs the four visits in a fixed order, stopping at the first one that fails. Every
 * visit triggers its screen, pumps the event loop until the screen's content is there, closes it,
 * and pumps again until the screen is deleted or closed.
 */
#include "SoakRounds.h"

#include "RunUntil.h"
#include "SignedInStub.h"

#include "api/AlbumService.h"
#include "api/ArtisService.h"
#include "common/AppImage.h"
#include "common/BottomSheetAttributes.h"
#include "common/MoreMenuVC.h"
#include "common/detail-page/AlbumTopCell.h"
#include "coordinator/MainCoordinator.h"
#include "coordinator/MusicPlayerPresenting.h"
#include "screens/album-details/AlbumDetailsVC.h"
#include "screens/artist-details/ArtistDetailsVC.h"
#include "ui/BottomSheet.h"
#include "ui/CollectionView.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/PopupBar.h"
#include "ui/PopupPresentation.h"
#include "ui/Screen.h"
#include "ui/TabBarController.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

namespace varnoli::bench {
namespace {

const QString kAlbum = QStringLiteral("5101");

// Runs the event loop, deferred deletes included, until `done` holds.
bool waitFor(const std::function<bool()>& done) {
    // runUntil decides how long to keep trying; this only adds deferred deletes to every check.
    return runUntil([&] {
        // Posted deferred deletes run here, so a closed screen is actually destroyed and any
        // QPointer to it becomes null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return done();
    });
}

// A tap at `at` in the window, routed to whichever widget is there.
void tap(QWidget& window, QPoint at) {
    // With no widget at that point, nothing is sent; the caller's wait then fails.
    QWidget* target = window.childAt(at);
    if (target == nullptr) {
        return;
    }
    const QPointF local = target->mapFrom(&window, at);
    // A press and then a release; the release carries no held buttons, as after a real click.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, window.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

// Whether the detail page's header shows its picture.
bool headerShown(ui::CollectionView* list) {
    // The header is the cell at item 0 of section 0; when no such cell is available, the header
    // counts as not shown.
    auto* header = list != nullptr ? qobject_cast<AlbumTopCell*>(list->cellForItem({0, 0})) : nullptr;
    return header != nullptr && !header->imageIV->image().isNull();
}

// Waits for `page` on top of the stack to hold `shown`, pops it and waits for it to be deleted.
template <class Page>
bool visitPage(ui::NavigationController& navigation, const std::function<bool(Page&)>& shown) {
    // A QPointer, so the final wait can see the page being deleted.
    QPointer<Page> page;
    if (!waitFor([&] {
            page = qobject_cast<Page*>(navigation.topViewController());
            return page != nullptr && shown(*page);
        })) {
        return false;
    }
    navigation.popViewController(true);
    // Succeeds only once the popped page has been deleted, not merely removed from the stack.
    return waitFor([&] { return page == nullptr; });
}

}  // namespace

SoakRounds::SoakRounds() : tabs_(std::make_unique<ui::TabBarController>()) {
    window_.setFixedSize(375, 812);
    ui::Screen::setSize(window_.size());
    // A plain root controller only gives the stack a bottom; the visited pages are pushed above
    // it.
    navigation_ = new ui::NavigationController(new ui::ViewController);
    tabs_->setViewControllers({navigation_});
    tabs_->view()->setParent(&window_);
    tabs_->view()->setFrame(QRectF(window_.rect()));
    window_.show();
    // The coordinator is built last, over the navigation stack and tab bar set up above.
    coordinator_ = std::make_shared<MainCoordinator>(navigation_, tabs_.get());
}

SoakRounds::~SoakRounds() = default;

bool SoakRounds::prepare() {
    if (signedInStub() == nullptr) {
        return false;
    }
    // Answers that come after a timeout find the requests' context gone.
    QObject requests;
    bool albumCame = false;
    APIServiceCore::AlbumService::getAlbumDetails(
        kAlbum,
        [&](std::expected<AlbumSongsResponse, platform::HttpError> reply) {
            // A failed or empty reply leaves albumCame false, so the wait below runs out and
            // prepare fails.
            if (!reply || reply->data.isEmpty()) {
                return;
            }
            album_ = reply->toAlbumDataModel(kAlbum);
            for (const AlbumSong& song : reply->data) {
                songs_ << SongDataModel::fromContent(song);
            }
            albumCame = true;
        },
        &requests);
    bool artistsCame = false;
    APIServiceCore::ArtisService::getPopularArtist(
        [&](std::optional<PopularArtistResponse> reply, std::optional<QString>) {
            if (!reply || reply->data.isEmpty()) {
                return;
            }
            // Each artist is copied, so its id can be written into the content and artist ids
            // without changing the reply.
            for (ArtistModel artist : reply->data) {
                artist.contentID = artist.id;
                artist.artistID = artist.id;
                artist.contentType = QStringLiteral("A");
                otherArtists_ << ArtistDataModel::fromArtist(artist);
            }
            // The first popular artist becomes the page's subject; the others are passed as its
            // other artists.
            artist_ = otherArtists_.takeFirst();
            artistsCame = true;
        },
        &requests);
    if (!waitFor([&] { return albumCame && artistsCame; })) {
        return false;
    }
    // The bar stays for the rounds, its song paused so nothing moves on by itself.
    MusicPlayerPresenting& player = MusicPlayerPresenting::shared();
    // The player opens on the album's first song.
    coordinator_->openMusicPlayer(songs_, 0, std::nullopt, false);
    // Pausing works only once playback has started, so this waits for it first.
    if (!waitFor([&] { return player.isPlaying(); })) {
        return false;
    }
    player.togglePlayPause();
    return waitFor([&] {
        return !player.isPlaying() && tabs_->popup().state() == ui::PopupPresentation::State::Closed;
    });
}

bool SoakRounds::round() {
    // The visits short-circuit, so after the first failure the rest of the round does not run.
    return visitAlbum() && visitArtist() && visitPlayer() && visitMoreMenu();
}

bool SoakRounds::visitAlbum() {
    coordinator_->gotoAlbumDetails(album_);
    return visitPage<AlbumDetailsVC>(*navigation_, [](AlbumDetailsVC& page) {
        return !page.adapter->dataSource.isEmpty() && headerShown(page.collectionView);
    });
}

bool SoakRounds::visitArtist() {
    coordinator_->gotoArtistDetails(artist_, otherArtists_);
    return visitPage<ArtistDetailsVC>(*navigation_, [](ArtistDetailsVC& page) {
        return page.adapter->biographyData && !page.adapter->dataSource.isEmpty() &&
               headerShown(page.collectionView);
    });
}

bool SoakRounds::visitPlayer() {
    ui::PopupPresentation& bar = tabs_->popup();
    // The bar's centre is mapped into window coordinates, so the tap lands on whatever widget sits
    // there.
    tap(window_, bar.bar()->mapTo(&window_, bar.bar()->rect().center()));
    // Open once the player has slid up over the bar, which then hides.
    if (!waitFor(
            [&] { return bar.state() == ui::PopupPresentation::State::Open && bar.bar()->isHidden(); })) {
        return false;
    }
    // Closes with animation; the wait below covers the slide back down.
    bar.close(true);
    return waitFor([&] { return bar.state() == ui::PopupPresentation::State::Closed; });
}

bool SoakRounds::visitMoreMenu() {
    auto* sheet = new MoreMenuVC;
    sheet->contentData = songs_.front();
    sheet->menuFrom = MenuFromType::Album;
    ui::BottomSheetPresenter& sheets = ui::BottomSheetPresenter::current();
    sheets.display(sheet, bottomSheetAttributes(MoreMenuVC::menuHeight(songs_.front(), sheet->menuFrom)));
    // Tracks the sheet, so the last wait knows when dismissing has deleted it.
    QPointer<MoreMenuVC> shown(sheet);
    // The menu's icon starts as this placeholder; a different image means the song's own artwork
    // has loaded.
    const QImage placeholder = AppImage(AppImage::tmp).image();
    if (!waitFor([&] {
            // The sheet must still exist and be the one displayed, not just any sheet.
            return shown != nullptr && sheets.displayed() == shown && shown->iconIV->image() != placeholder;
        })) {
        return false;
    }
    // Dismissal has to delete the sheet; the round fails if it is only hidden.
    sheets.dismiss();
    return waitFor([&] { return shown == nullptr; });
}

}  // namespace varnoli::bench
