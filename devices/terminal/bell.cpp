// Tones as terminal bells: one per run, or tuned ones on the Linux console.
#include "bell.hpp"

#include <algorithm>

namespace orbitry::devices::terminal {

std::string Bell::tone(int hz, int ms, std::int64_t now_ms) {
    const bool same_run = ringing_ && now_ms <= run_end_ms_ + kRunGapMs;
    ringing_ = true;
    run_end_ms_ = now_ms + std::max(ms, 0);
    if (linux_console_) {
        // ESC [ 10 ; hz ] sets the pitch, ESC [ 11 ; ms ] the length.
        return "\x1b[10;" + std::to_string(std::clamp(hz, 21, 32767)) + "]\x1b[11;" +
               std::to_string(std::clamp(ms, 1, 2000)) + "]\a";
    }
    return same_run ? std::string() : std::string("\a");
}

}  // namespace orbitry::devices::terminal
