#pragma once

#include "coordinator/MusicPlayerPresenting.h"

namespace varnoli {

class PlaceholderView;

// Stands in for the full-screen player until it is built: it keeps the list
// it is given, shows the current song in the mini-player bar and, opened,
// the values the coordinator set. Nothing plays.
class PlaceholderPlayer final : public MusicPlayerPresenting {
    Q_OBJECT

public:
    void play(const QList<SongDataModel>& songs, qint64 index) override;
    // There is no audio engine behind a placeholder to stop or to steer.
    void stopPlayback() override {}
    void remoteControlReceived(const ui::Event&) override {}
    void togglePlayPause() override {}

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    void close();

    PlaceholderView* placeholderView_ = nullptr;
};

}  // namespace varnoli
