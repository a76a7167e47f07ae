// The console: colours, cursor, printing and scrolling, keys, cells, tones.
// Prompted input lives in console_input.cpp.
#include "console.hpp"

#include <algorithm>

#include "numtext.hpp"

namespace orbitry::kit {

namespace {
// How long each frame of a window's explode animation stays on screen.
constexpr int kStepMs = 8;
// Rows 1 to 24 scroll; row 25 never does.
constexpr int kScrollRows = 24;
}  // namespace

// Holds the device by reference, so the device must outlive the console.
Console::Console(Device& device) : device_(device) {}

void Console::set_colours(int fg, int bg) {
    // Both values are checked before either is stored, so a refused call leaves the old colours in
    // force.
    if (fg < 0 || fg > 31 || bg < 0 || bg > 15) throw IllegalFunctionCall();
    fg_ = fg;
    bg_ = bg;
}

void Console::locate(int row, int col) {
    if (row < 1 || row > kRows || col < 1 || col > kCols) throw IllegalFunctionCall();
    screen_.cursor_row = row;
    screen_.cursor_col = col;
}

void Console::cls() {
    const Cell blank{' ', static_cast<std::uint8_t>(current_attribute())};
    screen_.cells.fill(blank);
    text_.fill(false);
    lines_stale_ = true;
    screen_.cursor_row = 1;
    screen_.cursor_col = 1;
    description_.clear();
}

// ---------------------------------------------------------------------------
// Printing
// ---------------------------------------------------------------------------

void Console::scroll_up() {
    auto& cells = screen_.cells;
    // Rows 2 to 24 move up over rows 1 to 23; row 25 lies past the copied range and stays. The
    // ranges overlap, which std::copy allows because the destination begins before the source.
    std::copy(cells.begin() + kCols, cells.begin() + kScrollRows * kCols, cells.begin());
    const Cell blank{' ', static_cast<std::uint8_t>(current_attribute())};
    std::fill(cells.begin() + (kScrollRows - 1) * kCols, cells.begin() + kScrollRows * kCols, blank);
    // The text marks move with their cells; otherwise describe_lines would read the wrong cells as
    // window text.
    std::copy(text_.begin() + kCols, text_.begin() + kScrollRows * kCols, text_.begin());
    std::fill(text_.begin() + (kScrollRows - 1) * kCols, text_.begin() + kScrollRows * kCols, false);
    lines_stale_ = true;
}

void Console::line_feed() {
    screen_.cursor_col = 1;
    // A line end on row 25 also scrolls rows 1 to 24 and leaves the cursor on row 24.
    if (screen_.cursor_row >= kScrollRows) {
        scroll_up();
        screen_.cursor_row = kScrollRows;
    } else {
        ++screen_.cursor_row;
    }
}

void Console::put_char(std::uint8_t ch) {
    // These are references into the screen, so moves made by line_feed or by a nested put_char are
    // seen here at once.
    int& row = screen_.cursor_row;
    int& col = screen_.cursor_col;
    switch (ch) {
        // Four ticks come to 220 ms. If an earlier tone is still sounding, printing waits here
        // until it ends.
        case 7: tone(800, 4); return;  // bell
        case 8:                          // backspace: one column back
        case 29: if (col > 1) --col; return;
        case 9: {                        // tab: blanks to the next multiple of 8
            // At least one blank is printed, even from a tab stop. From column 3, six blanks bring
            // the cursor to column 9; from column 73, eight wrap it to column 1 of the next row.
            do put_char(' '); while ((col - 1) % 8 != 0 && col != 1);
            return;
        }
        // Each of the two codes is a whole line end, so a 13 followed by a 10 moves down two
        // lines.
        case 10:
        case 13: line_feed(); return;
        case 11: row = 1; col = 1; return;  // home
        case 12: cls(); return;             // form feed
        case 21: return;
        case 28: if (col < kCols) ++col; return;
        case 30: if (row > 1) --row; return;
        // Stops at row 24, so only locate can put the cursor on row 25.
        case 31: if (row < kScrollRows) ++row; return;
        default: break;
    }
    screen_.at(row, col) = Cell{ch, static_cast<std::uint8_t>(current_attribute())};
    text_[static_cast<std::size_t>((row - 1) * kCols + (col - 1))] = true;
    lines_stale_ = true;
    // The wrap happens as soon as column 80 is filled, not at the next character, so a character
    // printed at row 24, column 80 scrolls the screen at once.
    if (++col > kCols) line_feed();
}

void Console::print(std::string_view text, bool line_end) {
    // Cells left on this row, the cursor's own included. At column 71 that is 10: a 10-character
    // item stays, an 11-character one starts on the next row. At column 1 a longer item just
    // wraps, as a new row would give it no more space.
    const int left = kCols + 1 - screen_.cursor_col;
    if (screen_.cursor_col != 1 && static_cast<int>(text.size()) > left) line_feed();
    for (char c : text) put_char(static_cast<std::uint8_t>(c));
    if (line_end) line_feed();
}

void Console::print_said(std::string_view text) {
    print(text, true);
    description_.said.emplace_back(text);
}

void Console::print_number(float value, bool line_end) { print(number_text(value) + " ", line_end); }

void Console::print_integer(std::int64_t value, bool line_end) {
    print(number_text(value) + " ", line_end);
}

void Console::print_mask(std::string_view mask, double value) {
    for (char c : mask_text(mask, value)) put_char(static_cast<std::uint8_t>(c));
}

void Console::show_cursor(bool visible) { screen_.cursor_visible = visible; }

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------

std::optional<InputEvent> Console::next_event(Deadline deadline) {
    // The screen goes out before the wait, so the user sees what is being asked.
    present();
    while (std::optional<InputEvent> event = device_.next_event(deadline)) {
        switch (event->kind) {
            case InputEvent::Kind::key:
                // Waits again under the same deadline. Callers can therefore count on a key event
                // holding at least one character.
                if (event->key.empty()) continue;  // no key after all
                break;
            case InputEvent::Kind::mouse: mouse_.follow(event->mouse); break;
            // The device has drawn its window afresh: what it shows is the
            // screen as it is now.
            case InputEvent::Kind::resize: show_now(); break;
        }
        return event;
    }
    return std::nullopt;
}

// With no deadline a result is expected; if the device still returned none, value() would throw
// std::bad_optional_access.
InputEvent Console::wait_event() { return next_event(std::nullopt).value(); }

std::string Console::next_key() {
    while (true) {
        InputEvent event = wait_event();
        if (event.kind == InputEvent::Kind::key) return std::move(event.key);
    }
}

std::string Console::key_read() {
    // Only what has already arrived: the deadline is now.
    while (auto event = next_event(device_.now_ms())) {
        if (event->kind == InputEvent::Kind::key) return std::move(event->key);
    }
    return {};
}

void Console::key_wait() { (void)next_key(); }

// ---------------------------------------------------------------------------
// Cells
// ---------------------------------------------------------------------------

int Console::cell_char(int row, int col) const {
    if (row < 1 || row > kRows || col < 1 || col > kCols) throw IllegalFunctionCall();
    return screen_.at(row, col).ch;
}

void Console::write_direct(std::string_view text, int row, int col, int attr, std::int16_t& status) {
    status = 0;
    store(text, static_cast<long>(row - 1) * kCols + (col - 1), attr, false);
}

void Console::write_text(std::string_view text, int row, int col, int attr) {
    store(text, static_cast<long>(row - 1) * kCols + (col - 1), attr, true);
}

// Unlike put_char, it stores control codes as characters and leaves the cursor alone. A position
// off the screen does not throw: the index keeps counting, so four characters from row 25, column
// 79 store two and count two as dropped.
void Console::store(std::string_view text, long first, int attr, bool as_text) {
    const auto a = static_cast<std::uint8_t>(attr & 0xFF);
    lines_stale_ = true;
    long index = first;
    for (char c : text) {
        if (index >= 0 && index < kRows * kCols) {
            screen_.cells[static_cast<std::size_t>(index)] = Cell{static_cast<std::uint8_t>(c), a};
            // Painting over printed text clears its mark, so the old cell no longer counts as a
            // window's line.
            text_[static_cast<std::size_t>(index)] = as_text;
        } else {
            ++offscreen_writes_;
        }
        ++index;
    }
}

// ---------------------------------------------------------------------------
// Sound and frames
// ---------------------------------------------------------------------------

void Console::tone(int hz, double ticks) {
    std::int64_t now = device_.now_ms();
    // Only the remainder of the earlier tone is waited out: if it started at 1000 ms for 220 ms, a
    // call at 1100 pauses 120 ms. The screen is presented first so that it is not out of date
    // during the pause.
    if (now < tone_end_ms_) {
        present();
        device_.pause(static_cast<int>(tone_end_ms_ - now));
        now = device_.now_ms();
    }
    const int ms = ticks_to_ms(ticks);
    device_.tone(hz, ms);
    tone_end_ms_ = now + ms;
}

void Console::describe_lines() {
    // Lines change only with the cells, and windows open only by drawing.
    if (!lines_stale_) return;
    lines_stale_ = false;
    auto& windows = description_.windows;
    for (std::size_t w = 0; w < windows.size(); ++w) {
        WindowInfo& window = windows[w];
        window.lines.clear();
        const Rect& f = window.frame;
        // Windows later in the list lie on top of this one.
        const auto above = windows.begin() + static_cast<std::ptrdiff_t>(w) + 1;
        // Only the inside of the frame is read, clipped to the screen: a frame from column 10 to
        // 20 gives columns 11 to 19.
        const int left = std::max(1, f.left + 1);
        const int right = std::min(kCols, f.right - 1);
        for (int row = std::max(1, f.top + 1); row <= std::min(kRows, f.bottom - 1) && left <= right; ++row) {
            const auto from = static_cast<std::size_t>((row - 1) * kCols + (left - 1));
            const auto to = from + static_cast<std::size_t>(right - left + 1);
            std::string line;
            for (std::size_t index = from; index < to; ++index) {
                // A painted cell reads as a blank between pieces of text, and is dropped before
                // the first.
                if (!text_[index]) {
                    if (!line.empty()) line.push_back(' ');
                    continue;
                }
                const int col = static_cast<int>(index % kCols) + 1;
                const bool covered = std::any_of(above, windows.end(), [row, col](const WindowInfo& a) {
                    return a.shadowed.contains({row, col});
                });
                const char ch = covered ? ' ' : static_cast<char>(screen_.cells[index].ch);
                if (ch != ' ' || !line.empty()) line.push_back(ch);
            }
            // Trailing blanks are cut and blank rows left out, so a line's place in the list does
            // not give its screen row.
            const std::size_t last = line.find_last_not_of(' ');
            if (last == std::string::npos) continue;
            line.resize(last + 1);
            window.lines.push_back(std::move(line));
        }
    }
}

void Console::present() {
    // Must come before the comparison, which covers the windows' lines too.
    describe_lines();
    if (ever_shown_ && screen_ == shown_ && description_ == described_) return;
    show_now();
}

void Console::show_now() {
    describe_lines();
    device_.present(screen_, description_);
    shown_ = screen_;
    // What was heard and said is told once.
    description_.heard.clear();
    description_.said.clear();
    // Copied after the two lists are emptied, so emptying them does not count as a change, while
    // the same tone or line told again does.
    described_ = description_;
    ever_shown_ = true;
}

void Console::present_step() {
    // Shown even when nothing changed, so that each step takes its full time.
    show_now();
    device_.pause(kStepMs);
}

std::string chr(int code) {
    if (code < 0 || code > 255) throw IllegalFunctionCall();
    // Built by count, so code 0 gives a string of one character rather than an empty one.
    return std::string(1, static_cast<char>(code));
}

}  // namespace orbitry::kit
