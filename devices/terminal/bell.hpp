// The speaker on a terminal: tones become bells.
#pragma once

#include <cstdint>
#include <string>

namespace orbitry::devices::terminal {

class Bell {
public:
    // A tone that starts within this many milliseconds of the end of the one
    // before it belongs to the same run and rings no bell of its own.
    static constexpr int kRunGapMs = 40;

    // linux_console: the bell can be tuned, so every tone sounds at its own
    // pitch and length; elsewhere one plain bell rings for a run of tones.
    explicit Bell(bool linux_console) : linux_console_(linux_console) {}

    // The bytes that sound a tone of hz for ms starting at now_ms (empty when
    // it continues a run that already rang).
    std::string tone(int hz, int ms, std::int64_t now_ms);

private:
    bool linux_console_;
    bool ringing_ = false;
    std::int64_t run_end_ms_ = 0;
};

}  // namespace orbitry::devices::terminal
