// The steady clock in milliseconds.
#include "clock.hpp"

#include <chrono>

namespace orbitry::devices::common {

std::int64_t monotonic_ms() noexcept {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace orbitry::devices::common
