/*
 * Saves the handler's context, turning a failed save into a logged alert and false.
 */
#include "database/DatabaseHandler.h"

#include "core/Log.h"

namespace varnoli {

bool DatabaseHandler::saveContext() const {
    if (auto saved = context.save(); !saved) {
        log(LogLevel::alert, saved.error());
        return false;
    }
    return true;
}

}  // namespace varnoli
