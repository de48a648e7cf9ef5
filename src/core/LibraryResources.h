#pragma once

namespace varnoli {

// Registers the library's resources (string table, images) with Qt's
// resource system, once per process. A static build drops them unless
// something names them, so every reader of the resources calls this first.
void loadLibraryResources();

}  // namespace varnoli
