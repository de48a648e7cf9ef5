#pragma once

#include "coordinator/MainCoordinator.h"
#include "coordinator/MusicPlayerPresenting.h"
#include "coordinator/ScreenFactory.h"
#include "coordinator/ScreenValues.h"
#include "platform/NotificationCenter.h"
#include "ui/Event.h"
#include "ui/InstantAnimator.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"

#include "FakeVideoPlayer.h"
#include "FakeWebView.h"
#include "ProviderTest.h"
#include "ShownHost.h"

#include <QCoreApplication>

#include <memory>
#include <tuple>
#include <type_traits>

namespace varnoli::test {

// Stands in for the player: records what the coordinator and the entry ask of it.
class RecordingPlayer : public MusicPlayerPresenting {
public:
    struct Play {
        QList<SongDataModel> songs;
        qint64 index;
    };

    void play(const QList<SongDataModel>& songs, qint64 index) override {
        plays << Play{songs, index};
        songList_ = songs;
        index_ = index;
    }
    void stopPlayback() override { ++stops; }
    void remoteControlReceived(const ui::Event& event) override { events << event.subtype; }
    void togglePlayPause() override { ++toggles; }

    // Sets what rows and pages read and tells them, as the player does when
    // the engine reports a state.
    void setPlayback(const QList<SongDataModel>& songs, qint64 at, std::optional<AudioPlayerState> state) {
        songList_ = songs;
        index_ = at;
        playState_ = std::move(state);
        platform::NotificationCenter::shared().post(musicStateNotification());
    }

    QList<Play> plays;
    int stops = 0;
    int toggles = 0;
    QList<ui::Event::Subtype> events;
};

// A host as the library meets it: a tab bar controller whose first tab is a
// navigation stack on the host's own first screen, on screen, with animations
// run at once, the stub provider behind the services, a screen factory of
// its own, the recording player as the library's player and fake web views.
class CoordinatorTest : public ProviderTest {
protected:
    void SetUp() override {
        ProviderTest::SetUp();
        showHost(*tabs, navigation);
    }

    static RecordingPlayer& player() {
        return dynamic_cast<RecordingPlayer&>(MusicPlayerPresenting::shared());
    }

    ui::ViewController* top() const { return navigation->topViewController(); }

    // The values a route gave the placeholder on top of the stack, or null
    // when the top screen is not that placeholder.
    template <class Values>
    static const Values* valuesOf(ui::ViewController* screen) {
        const auto* placeholder = dynamic_cast<PlaceholderFor<Values>*>(screen);
        return placeholder != nullptr ? &placeholder->values : nullptr;
    }

    // Every routed screen but the player shows its placeholder, for tests of
    // routes rather than of the screens built for them.
    void showPlaceholdersOnly() {
        std::apply([this](auto... values) { (showPlaceholder<decltype(values)>(), ...); },
                   RoutedScreenValues{});
    }

    // Deletes the screens that pops and dismissals let go.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <class Values>
    void showPlaceholder() {
        if constexpr (!std::is_same_v<Values, MusicPlayerVCValues>) {
            screens->registerScreen<Values>(
                [](Values values,
                   std::shared_ptr<MainCoordinator> opener) -> std::unique_ptr<ui::ViewController> {
                    return std::make_unique<PlaceholderFor<Values>>(std::move(values), std::move(opener));
                });
        }
    }

    ScopedService<ui::Animator> animator{std::make_unique<ui::InstantAnimator>()};
    ScopedService<ScreenFactory> screens{ScreenFactory::makeDefault()};
    ScopedService<MusicPlayerPresenting> recordingPlayer{std::make_unique<RecordingPlayer>()};
    ScopedService<platform::WebViewFactory> webViews{std::make_unique<FakeWebViewFactory>()};
    ScopedService<platform::VideoPlayerFactory> videoPlayers{std::make_unique<FakeVideoPlayerFactory>()};
    std::unique_ptr<ui::TabBarController> tabs = std::make_unique<ui::TabBarController>();
    ui::ViewController* hostScreen = new ui::ViewController;
    ui::NavigationController* navigation = new ui::NavigationController(hostScreen);
    std::shared_ptr<MainCoordinator> coordinator = std::make_shared<MainCoordinator>(navigation, tabs.get());
};

// The coordinator on its own: every routed screen but the player shows its
// placeholder, whichever screens are built, so a test reads the values its
// route handed over.
class RoutingTest : public CoordinatorTest {
protected:
    RoutingTest() { showPlaceholdersOnly(); }
};

}  // namespace varnoli::test
