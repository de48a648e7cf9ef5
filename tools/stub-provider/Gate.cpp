/*
 * Copies of a Gate share one State, so any copy can release the waiters blocked on another.
 */
#include "Gate.h"

#include <condition_variable>
#include <mutex>

namespace varnoli::stub {

struct Gate::State {
    std::mutex mutex;
    std::condition_variable opened;
    bool released = false;
    int held = 0;
};

Gate::Gate() : state_(std::make_shared<State>()) {}

void Gate::release() {
    {
        std::lock_guard lock(state_->mutex);
        state_->released = true;
    }
    state_->opened.notify_all();
}

int Gate::held() const {
    std::lock_guard lock(state_->mutex);
    return state_->held;
}

void Gate::waitUntilReleased() const {
    std::unique_lock lock(state_->mutex);
    // held is raised before the wait and lowered after it, so it counts only threads blocked right
    // now; once released, the predicate lets later callers pass at once.
    ++state_->held;
    state_->opened.wait(lock, [this] { return state_->released; });
    --state_->held;
}

}  // namespace varnoli::stub
