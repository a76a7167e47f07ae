// The monotonic clock every edition's device keeps time by.
#pragma once

#include <cstdint>

namespace orbitry::devices::common {

// Milliseconds on a clock that never goes back (the system's steady clock;
// on POSIX, CLOCK_MONOTONIC, which a signal handler may read too).
std::int64_t monotonic_ms() noexcept;

}  // namespace orbitry::devices::common
