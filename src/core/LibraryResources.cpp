#include "core/LibraryResources.h"

#include <QtGlobal>

// Outside the namespace: Q_INIT_RESOURCE declares its function in the
// enclosing one.
static void registerLibraryResources() {
    Q_INIT_RESOURCE(varnoli);
}

namespace varnoli {

void loadLibraryResources() {
    static const bool registered = (registerLibraryResources(), true);
    Q_UNUSED(registered);
}

}  // namespace varnoli
