// The exit status of each way the console can stop the program, after the
// terminal edition's rules: 128 plus the number of the matching signal.
#pragma once

#include <cstdint>

namespace orbitry::devices::wincon {

using namespace kit;

// Ctrl+C or Ctrl+Break, as a key or through the control handler (SIGINT).
inline constexpr int kInterruptStatus = 130;
// The console window closed (SIGHUP: the terminal went away).
inline constexpr int kClosedStatus = 129;
// The user logs off or the system shuts down (SIGTERM).
inline constexpr int kTerminatedStatus = 143;

// The status for a console control event (0 Ctrl+C, 1 Ctrl+Break, 2 close,
// 5 logoff, 6 shutdown); other events count as an interrupt.
constexpr int control_status(std::uint32_t event) {
    switch (event) {
        case 2: return kClosedStatus;
        case 5:
        case 6: return kTerminatedStatus;
        default: return kInterruptStatus;
    }
}

}  // namespace orbitry::devices::wincon
