/*
 * Drives the demo as an ordered chain of named steps, each an action paired with a check that it
 * has finished. Once the host reports sign-in, the constructor's callback saves a first screenshot
 * and hands the list from steps() to run. run performs one action and polls its check every kPoll
 * ms. Once the check holds, it waits kSettle ms more, saves a numbered screenshot through shoot
 * and recurses on the rest of the list. All step helpers share the host's navigation and tab
 * controllers, so each step relies on the screens the steps before it left on top, and the order
 * of the list matters.
 */
#include "DemoTour.h"

#include "ComponentsPage.h"
#include "HostWindow.h"
#include "PlayerTourStep.h"

#include "screens/home/HomeVC.h"

#include <varnoli/VarnoliZR.h>

#include "ui/NavigationController.h"
#include "ui/PopupPresentation.h"
#include "ui/TabBarController.h"

#include <QApplication>
#include <QMouseEvent>

#include <cstdio>

namespace {

using varnoli::VarnoliZR;
using varnoli::ui::PopupPresentation;

// Interval in milliseconds between two evaluations of a step's done check.
constexpr int kPoll = 50;
// Long enough for a push, a presentation or the bar to finish moving.
constexpr int kSettle = 500;
// Polling budget per step in milliseconds, which is 300 ticks of kPoll; a check still false after
// that ends the tour with exit code 2.
constexpr int kStepLimit = 15000;

// Encodes the Latin-1 bytes of text as Base64, the form in which the tour hands content codes to
// openRC; for example "ab" becomes "YWI=".
QString contentCode(const char* text) {
    return QString::fromLatin1(QByteArray(text).toBase64());
}

}  // namespace

// home_ is given a lookup rather than a pointer, so it reads the navigation's current top on each
// call; that gives null whenever the top is not a HomeVC.
DemoTour::DemoTour(HostWindow& window, QDir folder)
    : window_(window),
      folder_(std::move(folder)),
      home_([this] { return qobject_cast<varnoli::HomeVC*>(window_.navigation()->topViewController()); }),
      discovery_(window.navigation(), window.tabs()),
      callerTune_(window.navigation(), window.tabs()),
      detailPages_(window.navigation(), window.tabs()),
      videoLists_(window.navigation(), window.tabs()),
      podcastHome_(window.navigation(), window.tabs()),
      podcastPages_(window.navigation(), window.tabs()),
      playlists_(window.navigation(), window.tabs()),
      library_(window.navigation(), window.tabs()),
      videos_(window.navigation(), window.tabs()) {
    // Creates the screenshot folder, and any missing parents, before the first shot is saved into
    // it.
    folder_.mkpath(QStringLiteral("."));
    HomeTourStep::preparePremiumHost();
    // The sign-in result is always the first shot ("01-sign-in.png"). A failed sign-in exits with
    // 1 before any step runs.
    window_.onSignIn = [this](bool signedIn) {
        shoot(QStringLiteral("sign-in"));
        if (!signedIn) {
            QApplication::exit(1);
            return;
        }
        run(steps());
    };
}

// Each entry is {name, action, done check}, and the name becomes the suffix of that step's
// screenshot file. The lambdas keep raw pointers to string literals, which live for the whole
// program.
QList<DemoTour::Step> DemoTour::steps() {
    auto* nav = window_.navigation();
    auto* tabs = window_.tabs();
    // Makes a check that compares topTitle() with a bare class name or a host title.
    const auto onTop = [this](const char* screen) {
        return [this, screen] { return topTitle() == QLatin1String(screen); };
    };
    // Makes an action that opens a content code through VarnoliZR's openRC on the host's
    // controllers.
    const auto openCode = [nav, tabs](const char* text) {
        return [nav, tabs, text] { VarnoliZR::shared().openRC(contentCode(text), nav, tabs); };
    };
    return {
        // The host opens the library's home as soon as it is signed in.
        {QStringLiteral("home"), [] {}, [this] { return home_.topShown(); }},
        {QStringLiteral("home-scrolled"), [] {}, [this] { return home_.scrolledShown(); }},
        {QStringLiteral("section"), openCode("PT1001_patch"), onTop("PopularAlbumTopTrendingVC")},
        {QStringLiteral("popular-artists"),
         [nav, tabs] { VarnoliZR::shared().openPatch(QStringLiteral("RC203"), nav, tabs); },
         [this] { return discovery_.artistsShown(); }},
        {QStringLiteral("made-for-you"), [this] { discovery_.pushMadeForYou(); }, onTop("MadeForYouVC")},
        {QStringLiteral("all-genres"), [this] { discovery_.presentAllGenres(); },
         [this] { return discovery_.allGenresShown(); }},
        {QStringLiteral("album"),
         [this, openAlbum = openCode("5101_R")] {
             // All genres is still presented from the step before; finish dismisses it without
             // animation, and only then is the album opened.
             discovery_.finish();
             openAlbum();
         },
         [this] { return detailPages_.albumShown(); }},
        {QStringLiteral("album-playing"), [this] { detailPages_.playAlbum(); },
         [this] { return detailPages_.albumPlaysFromFirstSong(); }},
        {QStringLiteral("album-albums-row"), [this] { detailPages_.scrollToAlbumsRow(); },
         [this] { return detailPages_.albumsRowShown(); }},
        {QStringLiteral("album-song-menu"), [this] { detailPages_.openSongMenu(); },
         [this] { return detailPages_.songMenuShown(); }},
        {QStringLiteral("album-caller-tune-offer"), [this] { detailPages_.offerCallerTune(); },
         [this] { return detailPages_.callerTuneOfferShown(); }},
        {QStringLiteral("album-download"), [this] { detailPages_.downloadSong(); },
         [this] { return detailPages_.songDownloaded(); }},
        {QStringLiteral("playlist"), [this] { detailPages_.openPlaylist(); },
         [this] { return detailPages_.playlistShown(); }},
        {QStringLiteral("artist"), [this] { detailPages_.openArtist(); },
         [this] { return detailPages_.artistShown(); }},
        {QStringLiteral("artist-downloaded-song"), [this] { detailPages_.showDownloadedSong(); },
         [this] { return detailPages_.downloadedSongShown(); }},
        {QStringLiteral("artist-plays-downloaded-song"), [this] { detailPages_.playDownloadedSong(); },
         [this] { return detailPages_.downloadedSongPlays(); }},
        {QStringLiteral("artist-biography"), [this] { detailPages_.readBiography(); },
         [this] { return detailPages_.biographyRead(); }},
        {QStringLiteral("artist-albums-and-others"), [this] { detailPages_.scrollToOtherArtists(); },
         [this] { return detailPages_.otherArtistsShown(); }},
        {QStringLiteral("more-menu"), [this] { moreMenu_.present(); }, [this] { return moreMenu_.shown(); }},
        {QStringLiteral("podcast-episode"),
         [this, openEpisode = openCode("4102_PDJG")] {
             // The more menu from the step before is closed first, then the episode is opened.
             moreMenu_.finish();
             openEpisode();
         },
         [this] { return podcastPages_.episodeShown(); }},
        {QStringLiteral("podcast-show"), [this] { podcastPages_.openShow(); },
         [this] { return podcastPages_.showShown(); }},
        {QStringLiteral("podcast-show-more-episodes"), [this] { podcastPages_.scrollToMoreEpisodes(); },
         [this] { return podcastPages_.moreEpisodesShown(); }},
        {QStringLiteral("podcast-home"), [this] { podcastHome_.openHome(); },
         [this] { return podcastHome_.homeShown(); }},
        {QStringLiteral("podcast-home-download"), [this] { podcastHome_.downloadTrendingEpisode(); },
         [this] { return podcastHome_.trendingEpisodeDownloaded(); }},
        {QStringLiteral("featured-podcasts"), [this] { podcastHome_.openFeatured(); },
         [this] { return podcastHome_.featuredShown(); }},
        {QStringLiteral("popular-podcasts"), [this] { podcastHome_.pushPopular(); },
         [this] { return podcastHome_.popularShown(); }},
        {QStringLiteral("video-player"), [this] { videos_.openVideoPlayer(); },
         [this] { return videos_.videoAdvanced(); }},
        {QStringLiteral("search"), [this, nav, tabs] { search_.open(nav, tabs); },
         [this] { return search_.showsTrending(); }},
        {QStringLiteral("search-results"), [this] { search_.search(QStringLiteral("Nila")); },
         [this] { return search_.showsResults(3); }},
        {QStringLiteral("search-hit"), [this] { search_.tapFirstHit(); }, onTop("ArtistDetailsVC")},
        {QStringLiteral("watch-later"), [this] { videoLists_.openWatchLater(); },
         [this] { return videoLists_.watchLaterShown(); }},
        {QStringLiteral("latest-release"), [this] { videoLists_.openLatestRelease(); },
         [this] { return videoLists_.latestReleaseShown(); }},
        {QStringLiteral("video-grid"), [this] { videoLists_.openVideoGrid(); },
         [this] { return videoLists_.videoGridShown(); }},
        {QStringLiteral("player"),
         [nav, tabs] { VarnoliZR::shared().openRadio(QStringLiteral("6101"), nav, tabs); },
         [tabs] {
             // The player steps check three popup states in turn: Closed here, together with the
             // bar showing playback; Open after player-open; Hidden after player-closed.
             return tabs->popup().state() == PopupPresentation::State::Closed &&
                    PlayerTourStep::barShowsPlayback();
         }},
        {QStringLiteral("player-open"), [tabs] { tabs->popup().open(true); },
         [tabs] { return tabs->popup().state() == PopupPresentation::State::Open; }},
        {QStringLiteral("player-paused"), PlayerTourStep::pause, PlayerTourStep::paused},
        {QStringLiteral("player-queue"), PlayerTourStep::openQueue, PlayerTourStep::queueShown},
        {QStringLiteral("player-volume"), PlayerTourStep::openVolume, PlayerTourStep::volumeShown},
        {QStringLiteral("player-closed"), PlayerTourStep::close,
         [tabs] { return tabs->popup().state() == PopupPresentation::State::Hidden; }},
        {QStringLiteral("downloads"), [this] { library_.downloadAndOpenDownloads(); },
         [this] { return library_.downloadsShown(); }},
        {QStringLiteral("favourites"), [this] { library_.openFavourites(); },
         [this] { return library_.favouritesShown(); }},
        // Back through the library's screens to the host's own, where the session ends.
        {QStringLiteral("back-in-the-host"),
         [this, nav, tabs] {
             // Closes the player popup without animation. A repeating timer then taps back every
             // kSettle ms until the stack's first screen is on top.
             tabs->popup().close(false);
             auto* taps = new QTimer(this);
             connect(taps, &QTimer::timeout, this, [this, nav, taps] {
                 // This test is the same as the step's done check, and the tick that finds the
                 // root screen deletes the timer instead of tapping again.
                 if (nav->topViewController() == nav->viewControllers().first()) {
                     taps->deleteLater();
                 } else {
                     tapBack();
                 }
             });
             // The first tap comes kSettle ms after the action, not immediately, so the popup's
             // close can take effect first.
             taps->start(kSettle);
         },
         [nav] { return nav->topViewController() == nav->viewControllers().first(); }},
        // Not a screen of the library: its shared pieces side by side.
        {QStringLiteral("components"),
         [nav] { nav->pushViewController(new ComponentsPage(ComponentsPage::Page::ListPieces), false); },
         onTop("Components")},
        {QStringLiteral("indicators"),
         [nav] { nav->pushViewController(new ComponentsPage(ComponentsPage::Page::Indicators), false); },
         onTop("Indicators")},
        {QStringLiteral("radio"), [this] { callerTune_.openRadio(); },
         [this] { return callerTune_.radioShown(); }},
        {QStringLiteral("radio-playing"), [this] { callerTune_.playFirstStation(); },
         [this] { return callerTune_.stationPlaying(); }},
        {QStringLiteral("caller-tune-offer"), [this] { callerTune_.offerTune(); },
         [this] { return callerTune_.offerShown(); }},
        {QStringLiteral("caller-tune-confirm"), [this] { callerTune_.acceptOffer(); },
         [this] { return callerTune_.confirmationShown(); }},
        {QStringLiteral("caller-tune-done"), [this] { callerTune_.confirm(); },
         [this] { return callerTune_.doneShown(); }},
        {QStringLiteral("caller-tune-error"), [this] { callerTune_.confirmRefused(); },
         [this] { return callerTune_.errorShown(); }},
        {QStringLiteral("caller-tune-page"), [this] { callerTune_.openWebPage(); },
         [this] { return callerTune_.webPageShown(); }},
        {QStringLiteral("caller-tune-page-foreign-link"), [this] { callerTune_.followForeignLink(); },
         [this] { return callerTune_.stillOnWebPage(); }},
        {QStringLiteral("curated-playlists"), [this] { playlists_.openCuratedGrid(); },
         [this] { return playlists_.curatedGridShown(); }},
        {QStringLiteral("my-playlists"), [this] { playlists_.openMyPlaylists(); },
         [this] { return playlists_.myPlaylistsShown(); }},
        {QStringLiteral("playlist-details"), [this] { playlists_.openFirstPlaylist(); },
         [this] { return playlists_.playlistDetailsShown(); }},
        {QStringLiteral("album-for-playlist"), [this] { playlists_.openAlbum(); },
         [this] { return playlists_.albumShown(); }},
        {QStringLiteral("song-menu-add-to-playlist"), [this] { playlists_.openSongMenu(); },
         [this] { return playlists_.songMenuShown(); }},
        {QStringLiteral("add-to-playlist-sheet"), [this] { playlists_.chooseAddToPlaylist(); },
         [this] { return playlists_.addSheetShown(); }},
        {QStringLiteral("create-playlist-sheet"), [this] { playlists_.openCreateSheet(); },
         [this] { return playlists_.createSheetShown(); }},
    };
}

// run takes the remaining steps by value, and each closure holds its own copy, so the next call
// continues with whatever followed takeFirst. An empty list ends the tour with exit code 0.
void DemoTour::run(QList<Step> remaining) {
    if (remaining.isEmpty()) {
        QApplication::exit(0);
        return;
    }
    // The step's action runs exactly once; its check is not evaluated until the first tick, kPoll
    // ms later.
    const Step step = remaining.takeFirst();
    step.act();
    auto* poll = new QTimer(this);
    // One shared counter is kept for every tick of this step's timer. It counts polling time only,
    // not the settle pause.
    auto waited = std::make_shared<int>(0);
    connect(poll, &QTimer::timeout, this, [this, poll, waited, step, remaining] {
        *waited += kPoll;
        // The limit is tested before the check, so the 301st tick (15050 ms) exits even if the
        // check would have held on that tick.
        if (*waited > kStepLimit) {
            std::fprintf(stderr, "varnoli-demo: the tour step \"%s\" did not finish\n",
                         qPrintable(step.name));
            QApplication::exit(2);
            return;
        }
        if (!step.done()) {
            return;
        }
        // Ends polling for this step. The settle pause lets movement finish before the shot, and
        // the next step's action starts only after that shot is saved.
        poll->deleteLater();
        QTimer::singleShot(kSettle, this, [this, step, remaining] {
            shoot(step.name);
            run(remaining);
        });
    });
    poll->start(kPoll);
}

// Numbers shots from 1, padded to two digits: the second shot, "home", is saved as "02-home.png",
// and a hundredth shot would be "100-…". The path goes to stdout with a flush, so each file is
// reported as it is written; a failed save is not checked.
void DemoTour::shoot(const QString& name) {
    const QString file =
        folder_.filePath(QStringLiteral("%1-%2.png").arg(++shots_, 2, 10, QLatin1Char('0')).arg(name));
    window_.grab().save(file);
    std::printf("%s\n", qPrintable(file));
    std::fflush(stdout);
}

// A placeholder shows the class name of its screen as its title; a built
// screen is known by its class, the host's screens by their own title.
QString DemoTour::topTitle() const {
    // An empty stack gives an empty title, which none of the onTop names match.
    const auto* top = window_.navigation()->topViewController();
    if (top == nullptr) {
        return {};
    }
    // Strips the "varnoli::" prefix so that, for example, "varnoli::MadeForYouVC" compares equal
    // to the bare "MadeForYouVC" that onTop is given.
    const QString className =
        QString::fromLatin1(top->metaObject()->className()).remove(QStringLiteral("varnoli::"));
    const bool isPlaceholder = className == QLatin1String("PlaceholderScreen");
    return isPlaceholder || !top->belongsToLibrary() ? top->title() : className;
}

// A tap where the library's screens keep their back button.
void DemoTour::tapBack() {
    // A fixed point in window coordinates. childAt returns the deepest widget there; when there is
    // none the tap is skipped, and the back-in-the-host timer tries again on its next tick.
    const QPoint at(40, 26);
    QWidget* target = window_.childAt(at);
    if (target == nullptr) {
        return;
    }
    // The event position is local to the target, and the global position comes from the window.
    // The press reports LeftButton as held and the release reports no button, as a real click
    // would; sendEvent delivers each event synchronously.
    const QPointF local = target->mapFrom(&window_, at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, window_.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}
