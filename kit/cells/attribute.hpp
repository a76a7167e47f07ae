// The sixteen colours by name, and the two ways a colour pair becomes a
// cell's attribute byte (bits 0-3 foreground, 4-6 background, 7 blink).
#pragma once

namespace orbitry::kit {

namespace palette {

// The standard 16-colour text palette, each named colour its number. An
// unscoped enumeration on purpose: a Colour is the colour number wherever
// the console takes one (set_colours), and Colour::cyan reads as a name.
// Its underlying int holds any number a caller hands the kit's procedures,
// so the attribute rules below give the same byte for those too.
enum Colour : int {
    black = 0,
    blue = 1,
    green = 2,
    cyan = 3,
    red = 4,
    magenta = 5,
    brown = 6,
    light_grey = 7,
    dark_grey = 8,
    light_blue = 9,
    light_green = 10,
    light_cyan = 11,
    light_red = 12,
    light_magenta = 13,
    yellow = 14,
    bright_white = 15,
};

}  // namespace palette

using palette::Colour;

// The foreground number of a colour shown blinking (16 to 31).
constexpr int blinking(Colour c) { return c + 16; }

// A foreground on a background.
struct Colours {
    Colour fg;
    Colour bg;
    friend bool operator==(const Colours&, const Colours&) = default;
};

// The pair the other way round: a pick list's bar shows its items' colours reversed.
constexpr Colours reversed(Colours c) { return {c.bg, c.fg}; }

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
constexpr int window_attribute(Colours c) { return window_attribute(c.fg, c.bg); }

}  // namespace orbitry::kit
