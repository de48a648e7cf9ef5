#pragma once

// A visit to the library's screens: it begins with an entry call made while
// none of them is on the host's stack and ends with the pop that leaves none.
// The session-end report sends the stored "sessionStart"; only some entries
// stamp it, so after an entry that does not, the stored value may belong to
// an earlier visit. The visit's own start then takes its place.

namespace varnoli {

namespace ui {
class NavigationController;
}

// Whether any of the library's own screens is on the stack.
bool hasLibraryScreen(const ui::NavigationController& navigation);

// Every navigation entry call tells this before it opens anything.
void noteLibraryEntry(const ui::NavigationController& navigation);

// Sends the session-end report of the visit that just ended; its outcome is ignored.
void reportSessionEnd();

}  // namespace varnoli
