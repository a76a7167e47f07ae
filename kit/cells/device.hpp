// The one seam between the program and the system: a device shows the cell
// screen, delivers keys and mouse reports, sounds tones and keeps time.
// The real terminal and the scripted test device are the two implementations;
// nothing above this seam knows a termios flag or an escape byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "screen.hpp"

namespace orbitry::kit {

enum class MouseButton { none, left, right };

// A mouse report: the cell under the pointer (1-based) and the button that
// was pressed with it, if any (none for plain motion and releases).
struct MouseReport {
    int row = 1;
    int col = 1;
    MouseButton pressed = MouseButton::none;
};

struct InputEvent {
    enum class Kind { key, mouse, resize };
    Kind kind = Kind::key;
    // For keys, the PC convention: one character, or code 0 then the scan code.
    std::string key;
    MouseReport mouse;

    static InputEvent of_key(std::string k) { return {Kind::key, std::move(k), {}}; }
    static InputEvent of_mouse(MouseReport m) { return {Kind::mouse, {}, m}; }
    static InputEvent of_resize() { return {Kind::resize, {}, {}}; }
};

class Device {
public:
    virtual ~Device() = default;

    // Show the cells and the cursor. Called only when something changed.
    virtual void present(const Screen& screen) = 0;

    // Wait at most timeout_ms for one input event; nothing when none came.
    // Never spins: an empty wait sleeps. A device may sleep on until an
    // event comes: every loop of the program only polls again after an
    // empty poll, so nothing is lost by not waking it.
    virtual std::optional<InputEvent> poll(int timeout_ms) = 0;

    // Start a tone of hz for duration_ms; returns at once while it sounds.
    virtual void tone(int hz, int duration_ms) = 0;

    // Let ms milliseconds pass.
    virtual void pause(int ms) = 0;

    // A monotonic clock in milliseconds.
    virtual std::int64_t now_ms() = 0;

    // Whether a pointing device can report to the program.
    virtual bool has_mouse() = 0;
};

}  // namespace orbitry::kit
