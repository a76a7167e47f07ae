// The one seam between the program and the system: a device shows the cell
// screen, hands over its events (keys, mouse reports, resizes) one at a
// time, sounds tones and keeps time. Each edition has one (the terminal, the
// web page, the Windows console) and the tests have the scripted device;
// nothing above this seam knows a termios flag or an escape byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "description.hpp"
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

// A time on the device's clock (now_ms) by which a wait gives up; none
// for a wait that lasts until an event comes.
using Deadline = std::optional<std::int64_t>;

class Device {
public:
    virtual ~Device() = default;

    // Show the cells and the cursor, with the description of what they show:
    // when either changed, and after a resize (which may have left the
    // window blank). The description's heard list holds what happened since
    // the last present, each thing once.
    virtual void present(const Screen& screen, const Description& description) = 0;

    // The next event. Returns as soon as there is one; with a deadline,
    // returns nothing once the clock reaches it without one (a deadline
    // already reached looks at what has arrived and returns at once).
    // Without a deadline it waits as long as it takes. A wait sleeps: it
    // wakes only for what the device itself has to do meanwhile.
    virtual std::optional<InputEvent> next_event(Deadline deadline) = 0;

    // The next event, however long it takes to come.
    InputEvent wait_event() { return next_event(std::nullopt).value(); }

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
