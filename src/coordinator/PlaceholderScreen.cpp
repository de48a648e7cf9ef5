/*
 * Builds the placeholder's view with a leave button whose title depends on whether the screen was
 * presented or pushed. It then fills the view with the value lines the subclass supplies.
 */
#include "coordinator/PlaceholderScreen.h"

#include "coordinator/MainCoordinator.h"
#include "coordinator/PlaceholderView.h"

namespace varnoli {

PlaceholderScreen::PlaceholderScreen(QString className, std::shared_ptr<MainCoordinator> owner)
    : coordinator(std::move(owner)), className_(std::move(className)) {
    setTitle(className_);
}

PlaceholderScreen::~PlaceholderScreen() = default;

void PlaceholderScreen::loadView() {
    // This is decided once, when the view loads; leave() checks again when the button is tapped.
    const bool presented = presentingViewController() != nullptr;
    auto* view = new PlaceholderView(
        className_, presented ? QStringLiteral("Close") : QStringLiteral("‹ Back"), [this] { leave(); });
    view->setLines(valueLines());
    setView(view);
}

void PlaceholderScreen::leave() {
    if (presentingViewController() != nullptr) {
        dismiss(true);
    } else if (coordinator) {
        coordinator->pop(true);
    }
}

}  // namespace varnoli
