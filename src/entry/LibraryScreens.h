#pragma once

namespace varnoli {

class ScreenFactory;

// Registers the maker of every screen the library has: the one place that
// knows them all. The player's maker makes a MusicPlayerPresenting.
void registerLibraryScreens(ScreenFactory& factory);

}  // namespace varnoli
