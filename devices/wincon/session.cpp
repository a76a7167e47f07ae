// Entering and leaving the steps in matching order.
#include "session.hpp"

namespace orbitry::devices::wincon {

// Walks the step list with one counter, entered_: the steps below it are in force. enter counts up
// and leave counts down, both under mutex_.
void Session::enter() {
    std::unique_lock lock(mutex_);
    for (; entered_ < steps_.size(); ++entered_) {
        try {
            steps_[entered_].enter();
        } catch (...) {
            // leave locks the same non-recursive mutex. The step that threw was not counted, so it
            // is not left.
            lock.unlock();
            leave();
            throw;
        }
    }
}

void Session::leave() noexcept {
    std::lock_guard lock(mutex_);
    while (entered_ > 0) {
        --entered_;
        steps_[entered_].leave();
    }
}

std::vector<std::string> Session::entered() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < entered_; ++i) names.push_back(steps_[i].name);
    return names;
}

}  // namespace orbitry::devices::wincon
