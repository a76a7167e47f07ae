// Blinking done by a device that cannot leave it to the system (a terminal
// without blink, the Windows console, the page): which cells blink, how a
// cell shows in each phase, and the phases on the device's clock.
#pragma once

#include <cstdint>

#include "screen.hpp"

namespace orbitry::devices::common {

using namespace kit;

// Whether any cell has its blink bit.
bool has_blink(const Screen& screen);

// The cell as shown in the blink's phase `on`: a blinking cell without its
// blink bit, and in the off phase without its character (only its
// background shows). Other cells as they are.
Cell blink_shown(const Cell& cell, bool on);

// The phases of a device's blink: kPhaseMs on, kPhaseMs off, counted on its
// clock; whether the screen it shows blinks, and the phase it last drew, so
// that it wakes and draws again only at a change.
class BlinkPhase {
public:
    static constexpr std::int64_t kPhaseMs = 250;

    // The phase at time now: true while blinking cells show.
    static bool on_at(std::int64_t now) { return (now / kPhaseMs) % 2 == 0; }
    // The time of the first phase change after now.
    static std::int64_t next_change(std::int64_t now) { return (now / kPhaseMs + 1) * kPhaseMs; }

    // The device shows screen from now on.
    void showing(const Screen& screen) { blinks_ = has_blink(screen); }
    // Whether the screen shown has blinking cells.
    bool blinks() const { return blinks_; }
    // The device draws at now: returns the phase to draw, and notes it.
    bool draw_at(std::int64_t now) { return drawn_ = on_at(now); }
    // Whether the screen blinks and the phase at now is not the one drawn.
    bool due(std::int64_t now) const { return blinks_ && on_at(now) != drawn_; }

private:
    bool blinks_ = false;
    bool drawn_ = true;
};

}  // namespace orbitry::devices::common
