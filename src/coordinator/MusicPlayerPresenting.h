#pragma once

#include "audio/AudioPlayerTypes.h"
#include "core/RootModel.h"
#include "models/SongDataModel.h"
#include "ui/ViewController.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace varnoli {

class MainCoordinator;

namespace ui {
struct Event;
}

// Broadcasts of the player. Observers read the state from the shared player,
// not from the notification. "currentMusicIndex" carries "index", "albumID"
// and "artistID" in its user info.
inline QString musicStateNotification() {
    return QStringLiteral("musicState");
}
inline QString currentMusicIndexNotification() {
    return QStringLiteral("currentMusicIndex");
}

// The one full-screen player of the process, as the coordinator and the
// entry calls use it: it is the content of the mini-player popup bar. The
// screen registered as "MusicPlayerVC" must derive from this.
class MusicPlayerPresenting : public ui::ViewController {
    Q_OBJECT

public:
    // Made on first use by the screen factory and kept by the library context.
    static MusicPlayerPresenting& shared();
    static std::unique_ptr<MusicPlayerPresenting> makeDefault();

    // What opened the player, the coordinator that opened it last (while
    // the library's screens keep it), and whether the list plays as a
    // radio; written by the coordinator before play().
    std::optional<RootModel> root;
    std::weak_ptr<MainCoordinator> coordinator;
    bool isRadio = false;

    // What plays, as rows and pages read it to show a play state: the list,
    // the position of the current song in it and the engine's last state.
    const QList<SongDataModel>& songList() const { return songList_; }
    qint64 index() const { return index_; }
    const std::optional<AudioPlayerState>& playState() const { return playState_; }
    // The current song, or nothing when the list is empty or the index is out of it.
    std::optional<SongDataModel> currentSong() const;
    bool isPlaying() const;

    // Takes the list and starts playing at `index`, which is within the list.
    virtual void play(const QList<SongDataModel>& songs, qint64 index) = 0;
    // Paused resumes, playing pauses, any other state plays the list from the
    // current index: what a page whose content is the root does on its play button.
    virtual void togglePlayPause() = 0;
    // Stops the audio engine, when the player has set one up.
    virtual void stopPlayback() = 0;
    // Hands a remote-control event to the audio engine, when there is one.
    virtual void remoteControlReceived(const ui::Event& event) = 0;
    // The bar has gone: forgets the list and what opened it, so a page's play
    // opens the player afresh instead of restarting a list no one sees, and
    // dismisses the sheet it showed over that list.
    virtual void forgetList();

protected:
    using ui::ViewController::ViewController;

    // Dismisses the sheet over the player (the queue, the volume), if any: it
    // belongs to the list it was opened on.
    void dismissSheet();

    QList<SongDataModel> songList_;
    qint64 index_ = 0;
    std::optional<AudioPlayerState> playState_;
};

}  // namespace varnoli
