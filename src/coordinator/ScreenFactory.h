#pragma once

#include "coordinator/PlaceholderScreen.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <memory>

namespace varnoli {

class MainCoordinator;

// Builds the library's screens by class name, in place of nibs. A screen
// built in code registers a maker under its class name, taking its route
// values record (ScreenValues.h) and the coordinator that opens it; a class
// name with no maker gets its placeholder, so every route can be walked
// before its screen exists. The coordinator knows screens only by their
// records: the composition root, which knows them all, names their makers.
class ScreenFactory {
public:
    template <class Values>
    using Maker = std::function<std::unique_ptr<ui::ViewController>(
        Values values, std::shared_ptr<MainCoordinator> coordinator)>;
    using Registrar = void (*)(ScreenFactory& factory);

    static ScreenFactory& shared();
    // Every factory made from now on starts with the makers `registrar`
    // registers. Set once, before the first screen is made.
    static void setDefaultScreens(Registrar registrar);
    // With the default screens, or only placeholders when none were set.
    static std::unique_ptr<ScreenFactory> makeDefault();

    // Replaces any earlier maker, or the placeholder, of `Values::className`.
    template <class Values>
    void registerScreen(Maker<Values> maker) {
        makers_.insert(QString::fromLatin1(Values::className), std::any(std::move(maker)));
    }

    // The registered screen, or else the placeholder, marked as one of the
    // library's own screens.
    template <class Values>
    std::unique_ptr<ui::ViewController> make(Values values,
                                             std::shared_ptr<MainCoordinator> coordinator) const {
        const auto registered = makers_.constFind(QString::fromLatin1(Values::className));
        std::unique_ptr<ui::ViewController> screen =
            registered != makers_.cend()
                ? std::any_cast<const Maker<Values>&>(*registered)(std::move(values), std::move(coordinator))
                : std::make_unique<PlaceholderFor<Values>>(std::move(values), std::move(coordinator));
        screen->setBelongsToLibrary(true);
        return screen;
    }

    // The class names that have a maker of their own.
    QStringList registeredClassNames() const { return makers_.keys(); }

private:
    ScreenFactory() = default;

    QHash<QString, std::any> makers_;
};

}  // namespace varnoli
