#pragma once

#include "coordinator/PlaceholderScreen.h"

#include <QHash>
#include <QString>

#include <any>
#include <functional>
#include <memory>

namespace varnoli {

class MainCoordinator;

// Builds the library's screens by class name, in place of nibs. A screen
// built in code registers a maker under its class name, taking its route
// values record (ScreenValues.h) and the coordinator that opens it; a class
// name with no maker gets its placeholder, so every route can be walked
// before its screen exists.
class ScreenFactory {
public:
    template <class Values>
    using Maker =
        std::function<ui::ViewController*(Values values, std::shared_ptr<MainCoordinator> coordinator)>;

    static ScreenFactory& shared();

    // Replaces any earlier maker, or the placeholder, of `Values::className`.
    template <class Values>
    void registerScreen(Maker<Values> maker) {
        makers_.insert(QString::fromLatin1(Values::className), std::any(std::move(maker)));
    }

    // The registered screen, or else the placeholder, marked as one of the
    // library's own screens. The caller owns it until a container takes it.
    template <class Values>
    ui::ViewController* make(Values values, std::shared_ptr<MainCoordinator> coordinator) const {
        const auto registered = makers_.constFind(QString::fromLatin1(Values::className));
        ui::ViewController* screen =
            registered != makers_.cend()
                ? std::any_cast<const Maker<Values>&>(*registered)(std::move(values), std::move(coordinator))
                : new PlaceholderFor<Values>(std::move(values), std::move(coordinator));
        screen->setBelongsToLibrary(true);
        return screen;
    }

private:
    ScreenFactory();

    QHash<QString, std::any> makers_;
};

}  // namespace varnoli
