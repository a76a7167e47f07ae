// The two ways a colour pair becomes a cell's attribute byte (bits 0-3
// foreground, 4-6 background, 7 blink).
#pragma once

namespace orbitry::kit {

// The attribute of the current colours, which printing and clearing use:
// foreground fg (0-31, 16-31 the same colour blinking) on background bg
// (only its low three bits count).
constexpr int attribute(int fg, int bg) {
    return (bg & 7) * 16 + (fg & 15) + (fg >= 16 ? 128 : 0);
}

// The attribute of a window, list or dialog colour pair: (bg AND 7) x 16 +
// fg, the sum taken as it stands (a foreground above 15 carries into the
// background bits rather than setting blink).
constexpr int window_attribute(int fg, int bg) { return (bg & 7) * 16 + fg; }

}  // namespace orbitry::kit
