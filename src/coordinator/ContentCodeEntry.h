#pragma once

#include <functional>
#include <memory>

namespace varnoli {

class MainCoordinator;
class VarnoliLogNotifier;
struct ContentCode;

// Where a content code's page opens and who hears when it cannot.
struct ContentCodeRoute {
    // The coordinator of the latest entry call as it is when the reply
    // arrives; without one nothing opens.
    std::function<std::shared_ptr<MainCoordinator>()> coordinator;
    std::weak_ptr<VarnoliLogNotifier> host;
};

// Fetches what a content code names and opens its page. Failures reach the
// host while it is there.
void openContentCode(const ContentCode& code, ContentCodeRoute route);

}  // namespace varnoli
