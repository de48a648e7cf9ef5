/*
 * Tracks when the current library visit began in one process-wide value. Entry calls set it
 * through `noteLibraryEntry`, and `MainCoordinator::pop` calls `reportSessionEnd` once no library
 * screen remains on the stack.
 */
#include "coordinator/LibrarySession.h"

#include "api/UserTracking.h"
#include "core/AppData.h"
#include "core/CurrentDateString.h"
#include "ui/NavigationController.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace varnoli {

namespace {

// When the current visit began, in the stored form ("yyyy-MM-dd HH:mm:ss"),
// which orders by time as text does.
std::optional<QString>& visitStart() {
    static std::optional<QString> start;
    return start;
}

}  // namespace

bool hasLibraryScreen(const ui::NavigationController& navigation) {
    return std::ranges::any_of(navigation.viewControllers(),
                               [](const ui::ViewController* screen) { return screen->belongsToLibrary(); });
}

void noteLibraryEntry(const ui::NavigationController& navigation) {
    // A new visit starts when no start has been recorded yet or no library screen is on the stack.
    // Entries made during a visit keep its first start.
    if (!visitStart() || !hasLibraryScreen(navigation)) {
        visitStart() = currentDateString();
    }
}

void reportSessionEnd() {
    const std::optional<QString> stored = AppData::shared().sessionStart();
    // The stored start is replaced only when it is missing or earlier than this visit's start. The
    // comparison is on the text, which orders correctly because of the fixed format.
    if (visitStart() && (!stored || *stored < *visitStart())) {
        AppData::shared().setSessionStart(*visitStart());
    }
    APIServiceCore::UserTracking::sessionTrackingEnd([](bool) {});
}

}  // namespace varnoli
