// The coordinator's player routes: the one player in the mini-player bar.
#include "api/PlaylistService.h"
#include "common/AppColor.h"
#include "coordinator/MainCoordinator.h"
#include "coordinator/MusicPlayerPresenting.h"
#include "coordinator/StationSongs.h"
#include "models/SongDataModel.h"
#include "ui/NavigationController.h"
#include "ui/PopupBar.h"
#include "ui/PopupPresentation.h"
#include "ui/TabBarController.h"

namespace varnoli {

namespace {

// The bar's shadow: the platform's dark grey.
const QColor kDarkGray = QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3);

const QString kEmptyStation = QStringLiteral("The radio playlist has no songs");

// Null when the bar shows nothing or shows content that is not a player.
MusicPlayerPresenting* playerIn(ui::PopupPresentation& bar) {
    return qobject_cast<MusicPlayerPresenting*>(bar.content());
}

// Radio bars can be neither dragged nor opened by gesture, while other bars can. Bounds are left
// unclipped so the upward shadow can show above the rounded top corners.
void styleBar(ui::PopupBar& bar, bool isRadio) {
    bar.setInteractionStyle(isRadio ? ui::PopupBar::InteractionStyle::None
                                    : ui::PopupBar::InteractionStyle::Drag);
    bar.setOpenGestureEnabled(!isRadio);
    bar.setProgressTintColor(AppColor::accent());
    bar.setClipsToBounds(false);
    bar.setBackgroundColor(AppColor::background());
    bar.layer().setCornerRadius(8);
    bar.layer().setMaskedCorners(ui::Layer::TopLeft | ui::Layer::TopRight);
    bar.layer().setShadowColor(kDarkGray);
    bar.layer().setShadowOffset(QPointF(0, -1));
    bar.layer().setShadowOpacity(0.5);
    bar.layer().setShadowRadius(2);
}

}  // namespace

// The tab bar's popup wins when there is one; otherwise the navigation stack's popup is used, or
// null when neither exists.
ui::PopupPresentation* MainCoordinator::playerBar() const {
    if (tabBar != nullptr) {
        return &tabBar->popup();
    }
    return navigationController != nullptr ? &navigationController->popup() : nullptr;
}

void MainCoordinator::openMusicPlayer(const QList<SongDataModel>& songs, qint64 index,
                                      const std::optional<RootModel>& root, bool isRadio) {
    ui::PopupPresentation* bar = playerBar();
    // An out-of-range index, or no bar to show it in, makes the call do nothing; for example,
    // index 3 with three songs returns here.
    if (index < 0 || index >= songs.size() || bar == nullptr) {
        return;
    }
    ui::PopupPresentation* stackBar =
        navigationController != nullptr ? &navigationController->popup() : nullptr;
    // Reuses the player already in the chosen bar, then one on the stack's bar, and only then the
    // shared instance, so the same player object moves between bars.
    MusicPlayerPresenting* player = playerIn(*bar);
    if (player == nullptr && stackBar != nullptr) {
        player = playerIn(*stackBar);
    }
    if (player == nullptr) {
        player = &MusicPlayerPresenting::shared();
    }
    // One player, one bar: a bar left on the stack goes when the tab bar takes the player.
    if (stackBar != nullptr && stackBar != bar && playerIn(*stackBar) != nullptr) {
        stackBar->dismiss(true);
    }
    // Set before anything plays: the first song's broadcasts already name this content.
    player->root = root;
    // The player gets only a weak pointer to the coordinator.
    player->coordinator = weak_from_this();
    player->isRadio = isRadio;
    player->play(songs, index);
    styleBar(*bar->bar(), isRadio);
    bar->present(player, true);
}

// Does nothing when no player is showing in the current bar.
void MainCoordinator::dismissMusicPlayer() {
    ui::PopupPresentation* bar = playerBar();
    MusicPlayerPresenting* player = bar != nullptr ? playerIn(*bar) : nullptr;
    if (player == nullptr) {
        return;
    }
    player->stopPlayback();
    bar->dismiss(true);
    player->forgetList();
}

// With a tab bar this is a full dismissal. On a stack alone the bar is closed instead, and
// forgetList is not called, so the player keeps its list.
void MainCoordinator::stopMusic() {
    if (tabBar != nullptr) {
        dismissMusicPlayer();
        return;
    }
    if (navigationController == nullptr) {
        return;
    }
    ui::PopupPresentation& bar = navigationController->popup();
    if (MusicPlayerPresenting* player = playerIn(bar)) {
        player->stopPlayback();
        bar.close(true);
    }
}

// onError may be empty, in which case report drops errors silently. The reply callback holds a
// strong reference to the coordinator, keeping it alive until the reply arrives.
void MainCoordinator::openRadio(const QString& id, std::function<void(const QString&)> onError) {
    const auto report = [onError](const QString& error) {
        if (onError) {
            onError(error);
        }
    };
    APIServiceCore::PlaylistService::getPlaylistContent(
        id, [self = shared_from_this(), id, report](std::optional<PlaylistResponse> reply,
                                                    std::optional<QString> error) {
            if (error) {
                report(*error);
                return;
            }
            // No error and no reply ends quietly, without a report.
            if (!reply) {
                return;
            }
            if (reply->data.isEmpty()) {
                report(kEmptyStation);
                return;
            }
            // A station starts at its first track, and the radio flag passed here is false, so the
            // bar gets the drag style.
            self->openMusicPlayer(stationSongs(reply->data), 0, RootModel{id, QStringLiteral("P")}, false);
        });
}

}  // namespace varnoli
