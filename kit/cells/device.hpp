// The one seam between the program and the system: a device shows the cell
// screen, hands over its events (keys, mouse reports, resizes) one at a
// time, sounds tones and keeps time. Each edition has one (the terminal, the
// web page, the Windows console) and the tests have the scripted device;
// nothing above this seam knows a termios flag or an escape byte.
//
// What every device does, and the contract tests prove for each
// (tests/devices/contract):
// - present() hands the frame over: once it has returned, the device shows
//   that frame (or a later one) by the time it next waits or sleeps. The
//   terminal and the console block in it while the system takes the frame,
//   and while the window is too small (showing the size notice until it
//   fits; Ctrl+C still ends the run); the page returns at once and, while
//   events wait to be taken, draws only before it next sleeps, so a burst
//   of keys draws once. A frame is never lost: one not shown is replaced
//   by a later one shown whole (after a cut write, a resize, a stop).
// - A run ends in one of two ways: the program returns its status, or the
//   device finds it can go on no longer and throws RunEnded, out of any of
//   its calls. The program lets it pass (it is not a failure), unwinds to
//   the edition's entry, which gives the system back and returns the
//   status RunEnded carries. No device ends the process itself.
// - A key event's text may be empty: a key the device read that gives the
//   program nothing. It wakes a wait; the program takes it as no key.
// - While the program pauses, the device goes on reading and holds keys and
//   mouse presses as a PC keyboard buffer does: at most 15, the first ones,
//   with those read before the pause and not yet taken counted too; plain
//   motion and resizes take no room. While the program reads, every event
//   is kept, up to 256 waiting. One rule for every device: InputBuffer
//   (held_keys.hpp). A device whose events come only as the program asks
//   for them (the scripted one) has nothing to hold.
#pragma once

#include <cstdint>
#include <exception>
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

// Thrown by a device when the run can go on no longer, however far into
// the program: the terminal or the console window went away (or its input
// ended), the user interrupted the program (Ctrl+C as a key on the Windows
// console, where it is no signal), or a scripted device's script is used
// up. Its status is what the process returns: 128 plus the number of the
// matching POSIX signal, as a shell reports a program that signal ended.
class RunEnded : public std::exception {
public:
    enum class Cause { hang_up, interrupt, script_used_up };

    explicit RunEnded(Cause cause) : cause_(cause) {}
    Cause cause() const { return cause_; }
    // 129 (SIGHUP) for a hang-up, 130 (SIGINT) for an interrupt, 1 for a
    // script used up (a run cut short).
    int status() const {
        switch (cause_) {
            case Cause::hang_up: return 129;
            case Cause::interrupt: return 130;
            case Cause::script_used_up: break;
        }
        return 1;
    }
    const char* what() const noexcept override {
        switch (cause_) {
            case Cause::hang_up: return "the terminal went away";
            case Cause::interrupt: return "interrupted";
            case Cause::script_used_up: break;
        }
        return "script used up";
    }

private:
    Cause cause_;
};

// A time on the device's clock (now_ms) by which a wait gives up; none
// for a wait that lasts until an event comes.
using Deadline = std::optional<std::int64_t>;

class Device {
public:
    virtual ~Device() = default;

    // Show the cells and the cursor, with the description of what they show:
    // when either changed, and after a resize (which may have left the
    // window blank); see above for when it blocks or defers, and it may throw
    // RunEnded. The description's heard list holds what happened since
    // the last present, each thing once.
    virtual void present(const Screen& screen, const Description& description) = 0;

    // The next event. Returns as soon as there is one; with a deadline,
    // returns nothing once the clock reaches it without one (a deadline
    // already reached looks at what has arrived and returns at once).
    // Without a deadline it waits as long as it takes. A wait sleeps: it
    // wakes only for what the device itself has to do meanwhile. Throws
    // RunEnded when the run can go on no longer.
    virtual std::optional<InputEvent> next_event(Deadline deadline) = 0;

    // The next event, however long it takes to come.
    InputEvent wait_event() { return next_event(std::nullopt).value(); }

    // Start a tone of hz for duration_ms; returns at once while it sounds.
    virtual void tone(int hz, int duration_ms) = 0;

    // Let ms milliseconds pass (none for ms <= 0), holding what arrives
    // meanwhile as the keyboard buffer does (see above). May throw RunEnded.
    virtual void pause(int ms) = 0;

    // A monotonic clock in milliseconds.
    virtual std::int64_t now_ms() = 0;

    // Whether a pointing device can report to the program.
    virtual bool has_mouse() = 0;
};

}  // namespace orbitry::kit
