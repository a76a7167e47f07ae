// The Win32 console calls behind ConsoleApi.
#include "win32_console.hpp"

#include <algorithm>

#include "clock.hpp"

namespace orbitry::devices::wincon {

using namespace common;

namespace {

// Draws on one screen buffer, reads one input handle and turns the system's input records into
// InputRecord values. The calls that change the buffer hold lock_, while waiting for input and
// reading it do not, so a long wait never holds up whoever else needs the lock. Input is taken in
// two steps: wait_input tells whether something has arrived, and read_input fetches it.
InputRecord convert(const INPUT_RECORD& in) {
    InputRecord out;
    switch (in.EventType) {
        case KEY_EVENT: {
            const KEY_EVENT_RECORD& k = in.Event.KeyEvent;
            out.kind = InputRecord::Kind::key;
            out.key = {k.bKeyDown != FALSE, k.wVirtualKeyCode, static_cast<char16_t>(k.uChar.UnicodeChar),
                       k.wRepeatCount, k.dwControlKeyState};
            break;
        }
        case MOUSE_EVENT: {
            const MOUSE_EVENT_RECORD& m = in.Event.MouseEvent;
            out.kind = InputRecord::Kind::mouse;
            out.mouse = {m.dwMousePosition.X, m.dwMousePosition.Y, m.dwButtonState, m.dwEventFlags};
            break;
        }
        case WINDOW_BUFFER_SIZE_EVENT: out.kind = InputRecord::Kind::resize; break;
        default: break;  // focus and menu records
    }
    return out;
}

}  // namespace

WindowSize Win32Console::window_size() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(buffer_, &info) == FALSE) return {};
    // The window's edges are inclusive: Left 0 and Right 79 make 80 columns.
    return {info.srWindow.Right - info.srWindow.Left + 1, info.srWindow.Bottom - info.srWindow.Top + 1};
}

bool Win32Console::fit_buffer(WindowSize size) {
    std::lock_guard guard(lock_);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(buffer_, &info) == FALSE || size.width <= 0 || size.height <= 0) return false;
    const SHORT w = static_cast<SHORT>(size.width), h = static_cast<SHORT>(size.height);
    // Nothing to do when the buffer has the wanted size and the window starts at its top left;
    // false tells the caller that no redraw is needed.
    if (info.dwSize.X == w && info.dwSize.Y == h && info.srWindow.Left == 0 && info.srWindow.Top == 0) return false;
    // The window never reaches past the buffer: shrink it first, then set
    // the buffer, then put the window at the top left over all of it.
    const SMALL_RECT inside{0, 0, static_cast<SHORT>(std::min<int>(w, info.srWindow.Right - info.srWindow.Left + 1) - 1),
                            static_cast<SHORT>(std::min<int>(h, info.srWindow.Bottom - info.srWindow.Top + 1) - 1)};
    // With a window of 120 x 30 and a wanted 80 x 40, inside ends at column 79, row 29, so it fits
    // both the old buffer and the new one.
    SetConsoleWindowInfo(buffer_, TRUE, &inside);
    SetConsoleScreenBufferSize(buffer_, COORD{w, h});
    const SMALL_RECT whole{0, 0, static_cast<SHORT>(w - 1), static_cast<SHORT>(h - 1)};
    SetConsoleWindowInfo(buffer_, TRUE, &whole);
    // A console that keeps the buffer as it is (a terminal behind a pseudo
    // console sizes it itself) changed nothing, and nothing needs drawing.
    CONSOLE_SCREEN_BUFFER_INFO after{};
    if (GetConsoleScreenBufferInfo(buffer_, &after) == FALSE) return false;
    return after.dwSize.X != info.dwSize.X || after.dwSize.Y != info.dwSize.Y ||
           after.srWindow.Left != info.srWindow.Left || after.srWindow.Top != info.srWindow.Top;
}

void Win32Console::write_cells(const std::vector<ConsoleCell>& cells, int width, int height) {
    // A member, so its storage is reused from frame to frame.
    out_.resize(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out_[i].Char.UnicodeChar = static_cast<WCHAR>(cells[i].ch);
        out_[i].Attributes = cells[i].attr;
    }
    SMALL_RECT region{0, 0, static_cast<SHORT>(width - 1), static_cast<SHORT>(height - 1)};
    std::lock_guard guard(lock_);
    // Reads width x height cells row by row from out_, so cells must hold at least that many.
    WriteConsoleOutputW(buffer_, out_.data(), COORD{static_cast<SHORT>(width), static_cast<SHORT>(height)},
                        COORD{0, 0}, &region);
}

void Win32Console::set_cursor(int x, int y, bool visible) {
    std::lock_guard guard(lock_);
    // The stored position starts at -1, so a first call for cell 0, 0 still reaches the console;
    // repeats of the same place are skipped.
    if (x != cursor_x_ || y != cursor_y_) {
        SetConsoleCursorPosition(buffer_, COORD{static_cast<SHORT>(x), static_cast<SHORT>(y)});
        cursor_x_ = x;
        cursor_y_ = y;
    }
    if (static_cast<int>(visible) != cursor_on_) {
        CONSOLE_CURSOR_INFO info{};
        // Read first so that the cursor keeps its size and only its visibility changes.
        GetConsoleCursorInfo(buffer_, &info);
        info.bVisible = visible ? TRUE : FALSE;
        SetConsoleCursorInfo(buffer_, &info);
        cursor_on_ = visible ? 1 : 0;
    }
}

bool Win32Console::wait_input(int timeout_ms) {
    const DWORD wait = timeout_ms < 0 ? INFINITE : static_cast<DWORD>(timeout_ms);
    const DWORD result = WaitForSingleObject(in_, wait);
    // A wait that fails at once must still take its time, or the callers'
    // loops would spin.
    if (result == WAIT_FAILED) Sleep(timeout_ms < 0 ? 100 : wait);
    return result == WAIT_OBJECT_0;
}

std::vector<InputRecord> Win32Console::read_input() {
    std::vector<InputRecord> out;
    DWORD waiting = 0;
    // ReadConsoleInputW blocks on an empty queue, so the count is checked first.
    if (GetNumberOfConsoleInputEvents(in_, &waiting) == FALSE || waiting == 0) return out;
    INPUT_RECORD records[64];
    DWORD got = 0;
    // At most 64 records a call, the rest staying queued: 150 waiting take three calls, of 64, 64
    // and 22.
    if (ReadConsoleInputW(in_, records, std::min<DWORD>(waiting, 64), &got) == FALSE) return out;
    for (DWORD i = 0; i < got; ++i) out.push_back(convert(records[i]));
    return out;
}

// A negative ms becomes 0; cast as it stands, -1 would be INFINITE.
void Win32Console::sleep(int ms) { Sleep(static_cast<DWORD>(std::max(ms, 0))); }

std::int64_t Win32Console::now_ms() { return monotonic_ms(); }

bool Win32Console::has_mouse() {
    DWORD buttons = 0;
    return GetNumberOfConsoleMouseButtons(&buttons) != FALSE && buttons > 0;
}

}  // namespace orbitry::devices::wincon
