/*
 * Checks MusicPlayerVC through the PlayerTest fakes: `streams` records and answers address
 * requests, `players` hands out fake engines that emit readiness and ticks, and toasts are
 * recorded instead of shown. Each test drives the screen's public entry points (play, skips,
 * play/pause, pager changes, mode buttons, dismiss) and then reads the outlets, the popup item's
 * bar buttons and progress, posted notifications and request counts. The animator and toast
 * presenter are replaced for the fixture's lifetime, and the screen is built after both
 * replacements are in place.
 */
#include "../RecordingToasts.h"
#include "PlayerFixture.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"
#include "WindowInput.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/TextKeys.h"
#include "common/indicators/LoadingButton.h"
#include "common/indicators/MaterialLoadingIndicator.h"
#include "core/LocalizedText.h"
#include "core/PlayerMessageKey.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "platform/NotificationCenter.h"
#include "screens/music-player/MusicPlayerVC.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/GradientLayer.h"
#include "ui/InstantAnimator.h"
#include "ui/Label.h"
#include "ui/PopupItem.h"
#include "ui/Slider.h"
#include "ui/StackView.h"
#include "ui/Toast.h"

#include <gtest/gtest.h>

namespace varnoli::test {
namespace {

// Renders the asset at its default size, the size the bar items and the mode buttons are compared
// at.
QImage imageOf(AppImage image) {
    return image.image();
}

// The main play button holds its image at kPlayImagePixels square, so the expected image must be
// rendered at that size to compare equal.
QImage playImageOf(AppImage image) {
    return image.image(QSize(MusicPlayerView::kPlayImagePixels, MusicPlayerView::kPlayImagePixels));
}

class MusicPlayerVCTest : public PlayerTest {
protected:
    // A phone-sized frame gives the outlets real geometry before any test lays them out or clicks
    // them.
    void SetUp() override {
        PlayerTest::SetUp();
        screen->view()->setFrame(QRectF(0, 0, 375, 812));
    }

    MusicPlayerView& outlets() { return screen->outlets(); }
    QList<ui::BarButtonItem*> barItems() { return screen->popupItem()->barButtonItems(); }
    // The cast holds only because the `toasts` member installed a RecordingToasts as the current
    // presenter.
    QStringList& toastTexts() { return static_cast<RecordingToasts&>(ui::ToastPresenter::current()).texts; }

    // Animations finish at once, so states can be checked right after each call without waiting.
    ScopedService<ui::Animator> animator{std::make_unique<ui::InstantAnimator>()};
    ScopedService<ui::ToastPresenter> toasts{std::make_unique<RecordingToasts>()};
    // Declared after both services so they are installed when the screen is built and outlive it.
    // The lambda calls environment() each time the screen asks for it.
    std::unique_ptr<MusicPlayerVC> screen = std::make_unique<MusicPlayerVC>([this] { return environment(); });
};

// The second list must reuse the same view model but still ask for its own address, so the request
// count goes from 1 to 2. The adapter's colour cache is then sized to the two-song list.
TEST_F(MusicPlayerVCTest, TheFirstListSetsThePlayerUpOnceAndStartsOnce) {
    screen->play(songs(3), 1);
    EXPECT_TRUE(screen->isUpdate());
    MusicPlayerVM* model = screen->vm();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(streams->requests.size(), 1u);
    EXPECT_EQ(outlets().titleLabel->text(), QStringLiteral("Song c1"));
    EXPECT_EQ(outlets().totalDurationLabel->text(), QStringLiteral("3:05"));
    EXPECT_EQ(screen->popupItem()->title(), QStringLiteral("Song c1"));

    screen->play(songs(2), 0);
    EXPECT_EQ(screen->vm(), model);
    EXPECT_EQ(streams->requests.size(), 2u);
    EXPECT_EQ(screen->adapter()->colorCached().size(), 2);
}

// Walks one song through loading, playing, paused and stopped, checking the main button, the
// popup's play item and which bar items show in each state.
TEST_F(MusicPlayerVCTest, EachStateShowsItsButtonBarItemsAndSpinner) {
    screen->play(songs(3), 1);
    streams->answerLast(QStringLiteral("http://127.0.0.1:9/c1.mp3"));
    EXPECT_TRUE(outlets().playButton->isLoading());
    FakeMediaPlayer* player = players->last();
    emit player->readyToPlay();
    // The loading state may clear only after the event loop runs, so the check polls.
    EXPECT_TRUE(waitUntil([&] { return !outlets().playButton->isLoading(); }));
    EXPECT_EQ(outlets().playButton->image(), playImageOf(AppImage::pauseCircleFillMusic));
    EXPECT_EQ(screen->playPopupItemButton()->image(), imageOf(AppImage::pauseFill));
    EXPECT_EQ(barItems(),
              (QList<ui::BarButtonItem*>{screen->backPopupItemButton(), screen->playPopupItemButton(),
                                         screen->forwardPopItemButton()}));

    // With a length of 200 and a tick at 50, the slider and popup progress are 50 / 200 = 0.25 and
    // the clock label reads "00:50".
    player->length = 200;
    emit player->ticked(50);
    EXPECT_DOUBLE_EQ(outlets().songSlider->value(), 0.25);
    EXPECT_DOUBLE_EQ(screen->popupItem()->progress(), 0.25);
    EXPECT_EQ(outlets().currentTimeLabel->text(), QStringLiteral("00:50"));

    screen->togglePlayPause();
    EXPECT_EQ(outlets().playButton->image(), playImageOf(AppImage::playCircleFillMusic));
    EXPECT_EQ(screen->playPopupItemButton()->image(), imageOf(AppImage::playFill));
    // While paused, the bar offers play and dismiss instead of the skip items.
    EXPECT_EQ(barItems(),
              (QList<ui::BarButtonItem*>{screen->playPopupItemButton(), screen->dismissPopupItemButton()}));

    screen->stopPlayback();
    EXPECT_DOUBLE_EQ(outlets().songSlider->value(), 0);
    EXPECT_DOUBLE_EQ(screen->popupItem()->progress(), 0);
}

// Every failure resets the button to the play look and shows one toast. The view model retries
// once with a fresh address, but a failure that follows a failure does not retry.
TEST_F(MusicPlayerVCTest, AFailureShowsThePlayLookAndSaysWhyEachTime) {
    const QString sessionInvalid = localized(PlayerMessageKey::sessionInvalid);
    screen->play(songs(1), 0);
    streams->answerLast(std::nullopt, sessionInvalid);
    EXPECT_EQ(outlets().playButton->image(), playImageOf(AppImage::playCircleFillMusic));
    EXPECT_FALSE(outlets().playButton->isLoading());
    EXPECT_EQ(toastTexts(), QStringList{sessionInvalid});
    // The view model asked for a fresh address once; it fails as well.
    ASSERT_EQ(streams->requests.size(), 2u);
    streams->answerLast(std::nullopt, sessionInvalid);

    // The click goes through the window, so the view must be shown and laid out for the button to
    // receive it.
    screen->view()->show();
    screen->view()->layoutIfNeeded();
    click(*outlets().playButton);
    ASSERT_EQ(streams->requests.size(), 3u);
    streams->answerLast(std::nullopt, sessionInvalid);
    EXPECT_EQ(toastTexts(), QStringList(2, sessionInvalid));
    EXPECT_EQ(streams->requests.size(), 3u) << "a failure after a failure asks for no fresh address";
}

TEST_F(MusicPlayerVCTest, TheSpinnerTurnsInTheAccentColour) {
    screen->play(songs(1), 0);
    streams->answerLast(QStringLiteral("http://127.0.0.1:9/c0.mp3"));
    ASSERT_TRUE(outlets().playButton->isLoading());
    // The cast fails if the button's indicator is some other kind, which the ASSERT catches before
    // the colour is read.
    auto* spinner = qobject_cast<MaterialLoadingIndicator*>(outlets().playButton->indicatorView());
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->drawableLayer()->strokeColor(), AppColor::accent());
}

// A song without an address is passed over only forwards; when nothing is
// left to play, the player stops and says why.
TEST_F(MusicPlayerVCTest, WhenNoSongCanPlayFromWhereTheListenerWentThePlayerStopsAndSaysWhy) {
    // In the first list the start song and everything after it have no address, so no request is
    // made, the index stays 1 and one toast is shown.
    const QString cannotPlay = localized(PlayerMessageKey::unableToGetPlayUrl);
    const SongDataModel silent = song(QStringLiteral("silent"), std::nullopt, false);
    screen->play({song("a"), silent, silent}, 1);
    EXPECT_TRUE(streams->requests.empty());
    EXPECT_EQ(screen->index(), 1);
    EXPECT_EQ(toastTexts(), QStringList{cannotPlay});

    // In the second list, going back from "b" lands on the silent song at 0. Nothing is skipped
    // backwards, so the player stops there with no new request and a second toast.
    screen->play({silent, song("b"), song("c")}, 1);
    answerAndPlay();
    screen->backMusic();
    EXPECT_EQ(streams->requests.size(), 1u);
    EXPECT_EQ(screen->vm()->player().state(), AudioPlayerState::stopped);
    EXPECT_EQ(screen->index(), 0);
    EXPECT_EQ(outlets().playButton->image(), playImageOf(AppImage::playCircleFillMusic));
    EXPECT_EQ(toastTexts(), QStringList(2, cannotPlay));
}

// With `isRadio` set, the playing bar drops both skip items.
TEST_F(MusicPlayerVCTest, ARadioBarShowsOnlyPlayWhilePlaying) {
    screen->isRadio = true;
    screen->play(songs(2), 0);
    answerAndPlay();
    EXPECT_EQ(barItems(), QList<ui::BarButtonItem*>{screen->playPopupItemButton()});
}

TEST_F(MusicPlayerVCTest, ALiveStreamHidesTheModeRowAndPinsTheProgress) {
    // In this test the first song plays as a live stream and the second, whose code differs only
    // in letter case, plays as an ordinary song.
    screen->play({song("live", QStringLiteral("LM")), song("quiet", QStringLiteral("lm"))}, 0);
    FakeMediaPlayer* player = answerAndPlay();
    // A tick while live still leaves the slider and popup progress pinned at 1.0.
    emit player->ticked(30);
    EXPECT_TRUE(outlets().bottomView->isHidden());
    EXPECT_FALSE(outlets().repateButton->isEnabled());
    EXPECT_FALSE(outlets().suffelButton->isEnabled());
    EXPECT_FALSE(outlets().songSlider->isEnabled());
    EXPECT_DOUBLE_EQ(outlets().songSlider->value(), 1.0);
    EXPECT_DOUBLE_EQ(screen->popupItem()->progress(), 1.0);
    EXPECT_EQ(outlets().totalDurationLabel->text(), QStringLiteral("Live"));

    // Moving to the ordinary song must bring the mode row and slider back.
    screen->forwardMusic();
    answerAndPlay();
    EXPECT_FALSE(outlets().bottomView->isHidden());
    EXPECT_TRUE(outlets().songSlider->isEnabled());
}

// At index 0 only forward is enabled, and a back press does nothing, not even a new request. Two
// forwards reach index 2 with three requests, and a third forward is ignored.
TEST_F(MusicPlayerVCTest, SkipsStopAtTheEndsOfTheList) {
    screen->play(songs(3), 0);
    EXPECT_FALSE(outlets().backwardButton->isEnabled());
    EXPECT_FALSE(screen->backPopupItemButton()->isEnabled());
    EXPECT_TRUE(outlets().forewardButton->isEnabled());

    screen->backMusic();
    EXPECT_EQ(screen->index(), 0);
    EXPECT_EQ(streams->requests.size(), 1u);

    screen->forwardMusic();
    screen->forwardMusic();
    EXPECT_EQ(screen->index(), 2);
    EXPECT_EQ(streams->requests.size(), 3u);
    EXPECT_EQ(outlets().titleLabel->text(), QStringLiteral("Song c2"));
    EXPECT_FALSE(outlets().forewardButton->isEnabled());
    EXPECT_FALSE(screen->forwardPopItemButton()->isEnabled());
    EXPECT_TRUE(outlets().backwardButton->isEnabled());

    screen->forwardMusic();
    EXPECT_EQ(screen->index(), 2);
    EXPECT_EQ(streams->requests.size(), 3u);
}

// Shuffle is turned on first (mode 1). Repeat-one drops the shuffle bit and disables shuffle (mode
// 2). Repeat-all restores it (4 + 1 = 5), and the off setting leaves shuffle alone (mode 1).
TEST_F(MusicPlayerVCTest, RepeatCyclesThroughOneAllAndOffWithShuffleFollowing) {
    screen->play(songs(2), 0);
    screen->onSuffelPressed();
    EXPECT_TRUE(outlets().suffelButton->isSelected());
    EXPECT_EQ(screen->vm()->player().mode().rawValue(), 1u);

    struct Step {
        AppImage image;
        bool shuffleEnabled;
        quint32 mode;
    };
    for (const Step& step : {Step{AppImage::repeatOne, false, 2}, Step{AppImage::repeatAll, true, 5},
                             Step{AppImage::repeatMusic, true, 1}}) {
        screen->onReparePressed();
        EXPECT_EQ(outlets().repateButton->image(), imageOf(step.image));
        EXPECT_EQ(outlets().suffelButton->isEnabled(), step.shuffleEnabled);
        EXPECT_EQ(screen->vm()->player().mode().rawValue(), step.mode);
    }
}

// Favouriting writes and removes the record in the local store and shows a toast each time. After
// everything settles, the stub has seen no new request.
TEST_F(MusicPlayerVCTest, FavouriteTogglesTheLocalRecordOnly) {
    screen->play(songs(1), 0);
    // The handler reads the same view context the screen writes to, so the change is visible
    // without a save round trip.
    const DatabaseHandler store{viewContext()};
    const std::size_t requestsBefore = provider.requests().size();

    screen->onFavouritePressed();
    EXPECT_TRUE(store.getFavByContentId(QStringLiteral("c0")).has_value());
    EXPECT_EQ(outlets().favouriteButtonn->image(), imageOf(AppImage::favourite_fill));
    screen->onFavouritePressed();
    EXPECT_FALSE(store.getFavByContentId(QStringLiteral("c0")).has_value());
    EXPECT_EQ(outlets().favouriteButtonn->image(), imageOf(AppImage::favourites));

    EXPECT_EQ(toastTexts(), (QStringList{localized(MenuTitleKey::addtoFavourites),
                                         localized(MenuTitleKey::removeFromFavourites)}));
    EXPECT_TRUE(waitUntilSettled());
    EXPECT_EQ(provider.requests().size(), requestsBefore);
}

TEST_F(MusicPlayerVCTest, TellsOtherScreensWhatPlays) {
    QList<QVariantMap> indexes;
    int states = 0;
    // Both observers are registered with the screen as owner, so they are tied to the screen
    // object.
    platform::NotificationCenter::shared().addObserver(
        currentMusicIndexNotification(), screen.get(),
        [&](const platform::Notification& n) { indexes << n.userInfo; });
    platform::NotificationCenter::shared().addObserver(musicStateNotification(), screen.get(),
                                                       [&](const platform::Notification&) { ++states; });
    QList<SongDataModel> list = songs(2);
    list[1].artistID = QStringLiteral("ar9");
    screen->play(list, 0);
    answerAndPlay();
    // The notifications from the initial play are cleared so that only the calls below are
    // counted.
    indexes.clear();
    states = 0;

    // Reporting the index already playing posts nothing. A new index posts twice with identical
    // payloads, carrying the index, the song's artistID and an albumID key holding null.
    screen->currentPlaying(0);
    EXPECT_TRUE(indexes.isEmpty());
    screen->currentPlaying(1);
    ASSERT_EQ(indexes.size(), 2);
    EXPECT_EQ(indexes[0], indexes[1]);
    EXPECT_EQ(indexes[0][QStringLiteral("index")].toLongLong(), 1);
    EXPECT_EQ(indexes[0][QStringLiteral("artistID")].toString(), QStringLiteral("ar9"));
    EXPECT_TRUE(indexes[0].contains(QStringLiteral("albumID")));
    EXPECT_TRUE(indexes[0][QStringLiteral("albumID")].isNull());

    // State notifications are not deduplicated: two identical states post twice.
    screen->playingState(AudioPlayerState::playing);
    screen->playingState(AudioPlayerState::playing);
    EXPECT_EQ(states, 2);
    EXPECT_TRUE(screen->isPlaying());
}

// A swipe to page 2 resets the time label and slider, requests c2's address and puts the page's
// colour last in the gradient. Swiping to the same page again makes no new request, so the count
// stays at 2.
TEST_F(MusicPlayerVCTest, ASwipeToAnotherPagePlaysItsSongFromTheStart) {
    screen->play(songs(3), 0);
    const QColor sea(10, 80, 160);
    screen->pagerDidChange(song("c2"), 2, sea);
    EXPECT_EQ(screen->index(), 2);
    EXPECT_EQ(outlets().currentTimeLabel->text(), QStringLiteral("00:00"));
    EXPECT_DOUBLE_EQ(outlets().songSlider->value(), 0);
    EXPECT_EQ(streams->requests.back().query.urlKey, QStringLiteral("music/c2.mp3"));
    EXPECT_EQ(screen->gradientLayer()->colors().last(), sea);

    screen->pagerDidChange(song("c2"), 2, QColor(Qt::red));
    EXPECT_EQ(streams->requests.size(), 2u);
}

// The old artwork's download is held at the stub until after the screen has moved on and shown the
// new one. Releasing it must not replace the newer image.
TEST_F(MusicPlayerVCTest, AnOlderArtworkNeverLandsOnANewerSong) {
    stub::Gate first = provider.hold("GET", "/media/images/300/track/old.jpg");
    screen->play({pictured("old"), pictured("new")}, 0);
    ASSERT_TRUE(waitUntil([&] { return !provider.requestsTo("/media/images/300/track/old.jpg").empty(); }));
    screen->forwardMusic();
    ASSERT_TRUE(waitUntil([&] { return !screen->popupItem()->image().isNull(); }));
    const QImage newer = screen->popupItem()->image();

    first.release();
    EXPECT_TRUE(waitUntilSettled());
    EXPECT_EQ(screen->popupItem()->image(), newer);
}

// Dismissing stops the engine, empties the list, resets the index to 0 and clears the current
// song.
TEST_F(MusicPlayerVCTest, TheCloseItemStopsAndEmptiesTheList) {
    screen->play(songs(2), 1);
    answerAndPlay();
    screen->dismissPopup();
    EXPECT_EQ(screen->vm()->player().state(), AudioPlayerState::stopped);
    EXPECT_TRUE(screen->songList().isEmpty());
    EXPECT_EQ(screen->index(), 0);
    EXPECT_FALSE(screen->currentSong().has_value());

    // Nothing reads past the empty list.
    screen->onFavouritePressed();
    // Each of these calls would index the song list. On the empty list they leave the current song
    // unset.
    screen->onDownloadPressed();
    screen->currentPlaying(1);
    screen->playingState(AudioPlayerState::playing);
    EXPECT_FALSE(screen->currentSong().has_value());
}

}  // namespace
}  // namespace varnoli::test
