#pragma once

namespace varnoli {
class MusicPlayerVC;
}

// The tour's looks at the player, whose list the radio entry started: what
// each step does to it and how the tour knows the step is on screen.
class PlayerTourStep {
public:
    // The bar shows the song's artwork and a progress that has moved.
    static bool barShowsPlayback();
    static void pause();
    static bool paused();
    static void openQueue();
    static bool queueShown();
    // Closes the queue first.
    static void openVolume();
    static bool volumeShown();
    // Closes the volume sheet, then the close item of the bar.
    static void close();

private:
    static varnoli::MusicPlayerVC* player();
};
