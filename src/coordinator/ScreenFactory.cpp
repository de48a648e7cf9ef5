/*
 * Keeps the default-screens registrar in one process-wide atomic, and every factory later built by
 * makeDefault runs it first. With none stored, the factory starts empty and makes only
 * placeholders.
 */
#include "coordinator/ScreenFactory.h"

#include "base/ServiceContext.h"

#include <atomic>

namespace varnoli {

namespace {

std::atomic<ScreenFactory::Registrar> defaultScreens{nullptr};

}  // namespace

ScreenFactory& ScreenFactory::shared() {
    return service<ScreenFactory>();
}

void ScreenFactory::setDefaultScreens(Registrar registrar) {
    defaultScreens.store(registrar);
}

std::unique_ptr<ScreenFactory> ScreenFactory::makeDefault() {
    std::unique_ptr<ScreenFactory> factory(new ScreenFactory);
    if (const Registrar registrar = defaultScreens.load()) {
        registrar(*factory);
    }
    return factory;
}

}  // namespace varnoli
