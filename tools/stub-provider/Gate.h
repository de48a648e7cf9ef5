#pragma once

#include <memory>

namespace varnoli::stub {

// Holds replies back until the test lets them go, so a test can look at the
// library while a request is known to be unanswered, with no timing involved.
// Copies share one gate: the test keeps one while the provider's threads wait
// on another. Once released it stays open.
class Gate {
public:
    Gate();

    // Lets every waiting reply go on, and every later one pass at once.
    void release();
    // How many replies are waiting at the gate right now.
    int held() const;

    // Blocks the calling provider thread until the gate is released.
    void waitUntilReleased() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace varnoli::stub
