// The seam under the Windows console device: the few console calls it makes,
// in types of its own, so that the device's drawing, blinking, resizing and
// key handling run over a fake in tests and only this interface's Win32
// implementation touches the system.
#pragma once

#include <cstdint>
#include <vector>

namespace orbitry::devices::wincon {

// One console cell as the console stores it: a UTF-16 character and the
// attribute word (the low byte has the DOS layout; bit 7 there is a bright
// background, not blink).
struct ConsoleCell {
    char16_t ch = u' ';
    std::uint16_t attr = 7;
    friend bool operator==(const ConsoleCell&, const ConsoleCell&) = default;
};

// Modifier bits of a key or mouse record, as the console reports them.
inline constexpr std::uint32_t kRightAlt = 0x0001;
inline constexpr std::uint32_t kLeftAlt = 0x0002;
inline constexpr std::uint32_t kRightCtrl = 0x0004;
inline constexpr std::uint32_t kLeftCtrl = 0x0008;
inline constexpr std::uint32_t kShift = 0x0010;

// A key record: pressed or released, its virtual key, the character it
// typed (0 for none), how often it repeats, and the modifier bits.
struct KeyRecord {
    bool down = true;
    std::uint16_t vk = 0;
    char16_t ch = 0;
    std::uint16_t repeat = 1;
    std::uint32_t modifiers = 0;
};

// Mouse button bits and event flags, as the console reports them.
inline constexpr std::uint32_t kLeftButton = 0x0001;
inline constexpr std::uint32_t kRightButton = 0x0002;
inline constexpr std::uint32_t kMouseMoved = 0x0001;
inline constexpr std::uint32_t kDoubleClick = 0x0002;
inline constexpr std::uint32_t kWheeled = 0x0004;
inline constexpr std::uint32_t kHWheeled = 0x0008;

// A mouse record: the cell under the pointer (0-based, in buffer
// coordinates), the buttons held now and what kind of event it is.
struct MouseRecord {
    int x = 0;
    int y = 0;
    std::uint32_t buttons = 0;
    std::uint32_t flags = 0;
};

// One input record; kinds the device does not use are `other`.
struct InputRecord {
    enum class Kind { key, mouse, resize, other };
    Kind kind = Kind::other;
    KeyRecord key;
    MouseRecord mouse;
};

// The visible window's size in cells.
struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

class ConsoleApi {
public:
    virtual ~ConsoleApi() = default;

    // The size of the console window as the user sees it now.
    virtual WindowSize window_size() = 0;
    // Makes the screen buffer exactly `size` cells with its window at the
    // top left, so there is nothing to scroll. Cheap when it already is;
    // true when something had to change.
    virtual bool fit_buffer(WindowSize size) = 0;
    // Stores width x height cells (row by row) at the buffer's top left.
    virtual void write_cells(const std::vector<ConsoleCell>& cells, int width, int height) = 0;
    // Places the cursor (0-based) and shows or hides it.
    virtual void set_cursor(int x, int y, bool visible) = 0;
    // Waits at most timeout_ms for input; true when some is waiting.
    virtual bool wait_input(int timeout_ms) = 0;
    // Takes the waiting input records (never blocks when wait_input said yes).
    virtual std::vector<InputRecord> read_input() = 0;
    // Sleeps for ms milliseconds.
    virtual void sleep(int ms) = 0;
    // A monotonic clock in milliseconds.
    virtual std::int64_t now_ms() = 0;
    // Whether the console reports a mouse.
    virtual bool has_mouse() = 0;
};

}  // namespace orbitry::devices::wincon
