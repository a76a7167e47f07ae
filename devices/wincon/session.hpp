// Taking the console over and giving it back from one list of steps: each
// step's `enter` switches one thing on and its `leave` puts it back, so every
// mode changed at start is undone at the end, in reverse order.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace orbitry::devices::wincon {

struct Step {
    std::string name;
    // Saves what it changes, then changes it; throws when it cannot.
    std::function<void()> enter;
    // Puts back what enter changed; must not throw.
    std::function<void()> leave;
};

class Session {
public:
    explicit Session(std::vector<Step> steps) : steps_(std::move(steps)) {}
    // Gives everything back.
    ~Session() { leave(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Enters every step in order. When one throws, the steps entered before
    // it are left again and the exception goes on.
    void enter();

    // Leaves the entered steps in reverse order, once; later calls do
    // nothing. Safe from another thread (the console's control handler).
    void leave() noexcept;

    // The names of the steps entered and not yet left, in order.
    std::vector<std::string> entered() const;

private:
    std::vector<Step> steps_;
    std::size_t entered_ = 0;
    mutable std::mutex mutex_;
};

}  // namespace orbitry::devices::wincon
