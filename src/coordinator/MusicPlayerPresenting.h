#pragma once

#include "core/RootModel.h"
#include "ui/ViewController.h"

#include <QList>

#include <memory>
#include <optional>

namespace varnoli {

class MainCoordinator;
struct SongDataModel;

namespace ui {
struct Event;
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
    // radio; written by the coordinator after play().
    std::optional<RootModel> root;
    std::weak_ptr<MainCoordinator> coordinator;
    bool isRadio = false;

    // Takes the list and starts playing at `index`, which is within the list.
    virtual void play(const QList<SongDataModel>& songs, qint64 index) = 0;
    // Stops the audio engine, when the player has set one up.
    virtual void stopPlayback() = 0;
    // Hands a remote-control event to the audio engine, when there is one.
    virtual void remoteControlReceived(const ui::Event& event) = 0;

protected:
    using ui::ViewController::ViewController;
};

}  // namespace varnoli
