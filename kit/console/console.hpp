// The text screen and console: colours, cursor, printing, prompted input,
// keys, the cell reader, the direct text writer and tones, over a Device.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "description.hpp"
#include "device.hpp"
#include "mouse_state.hpp"
#include "screen.hpp"

namespace orbitry::kit {

// A console call outside its limits (cursor off the screen, colour or
// character code out of range, cell read outside the screen). Ends the
// program: main restores the terminal and reports it.
class IllegalFunctionCall : public std::runtime_error {
public:
    IllegalFunctionCall() : std::runtime_error("Illegal function call") {}
};

// Clock ticks (1/18.2 second) to milliseconds.
constexpr int ticks_to_ms(double ticks) { return static_cast<int>(ticks * 1000.0 / 18.2 + 0.5); }

class Console {
public:
    explicit Console(Device& device);

    Device& device() { return device_; }
    const Screen& screen() const { return screen_; }

    // --- colours and cursor -------------------------------------------
    // Foreground 0-31, background 0-15; anything else is an IllegalFunctionCall.
    void set_colours(int fg, int bg);
    int foreground() const { return fg_; }
    int background() const { return bg_; }
    // Attribute byte of the current colours.
    int current_attribute() const { return attribute(fg_, bg_); }

    // Row 1-25, column 1-80; anything else is an IllegalFunctionCall.
    void locate(int row, int col);
    int cursor_row() const { return screen_.cursor_row; }
    int cursor_col() const { return screen_.cursor_col; }

    // Every cell a blank in the current colours; cursor to row 1, column 1.
    void cls();

    // --- printing -----------------------------------------------------
    // Print one text item at the cursor (fit test, wrap at column 80,
    // control codes, scrolling of rows 1-24), then a line end if asked.
    void print(std::string_view text, bool line_end = false);
    // Print the free-form text of a single-precision value and one blank.
    void print_number(float value, bool line_end = false);
    // Print the free-form text of an integer and one blank.
    void print_integer(std::int64_t value, bool line_end = false);
    // Print a value through a number mask ("###,###,###" or "#,###,###"),
    // no fit test, no line end.
    void print_mask(std::string_view mask, double value);

    // --- prompted input -----------------------------------------------
    // Show the prompt (and "? " when question_mark), read a line, and repeat
    // with "Redo from start" (and "Overflow") until it holds one number.
    float input_number(std::string_view prompt, bool question_mark);
    // As input_number, for a string target; takes says what the answer is
    // described as (text, or a yes/no answer typed as a letter).
    std::string input_string(std::string_view prompt, bool question_mark, Takes takes = Takes::text);
    // What prompted input prints when a typed number is too large for single
    // precision: a line end, "Overflow", a line end, "Redo from start" and a
    // line end. For callers that refuse a number the same way because a
    // figure made from it would pass the single-precision range; they then
    // ask the same prompt again at the cursor's new position.
    void report_overflow();

    // --- events and keys ------------------------------------------------
    // The next event from the device, after showing the screen if it
    // changed; with a deadline (on the device's clock), nothing once it
    // passes without one. The console has dealt with it before handing it
    // on: the mouse state follows a mouse report, and after a resize the
    // whole screen has been shown again.
    std::optional<InputEvent> next_event(Deadline deadline);
    // The next event, however long it takes to come.
    InputEvent wait_event();
    // The next key (one character, or code 0 and a scan code), however long
    // it takes; the events before it are dealt with as next_event does.
    std::string next_key();
    // Returns at once: the key that has arrived, or "" when none has (the
    // mouse reports and resizes that came before it are dealt with). Shows
    // the screen first if it changed.
    std::string key_read();
    // Waits for any key and discards it (an extended key whole).
    void key_wait();

    // --- cells ----------------------------------------------------------
    // Character code shown at (row, col); outside the screen: IllegalFunctionCall.
    int cell_char(int row, int col) const;
    // Store text into consecutive cells from (row, col) with attribute attr
    // (its low 8 bits); runs on into the next row, never clipped. Cursor and
    // colours untouched; status set to 0.
    void write_direct(std::string_view text, int row, int col, int attr, std::int16_t& status);
    // As write_direct, for text a window shows as its own (a dialog's
    // message, a typed line) rather than a frame or a part it paints: the
    // description reads it among the window's lines, as it does what is
    // printed.
    void write_text(std::string_view text, int row, int col, int attr);

    // --- sound and frames -------------------------------------------------
    // A tone of hz for ticks clock ticks, queued behind the tone before it.
    void tone(int hz, double ticks);
    // Hand the screen to the device if anything changed since the last time.
    void present();
    // Hand one frame of an animation to the device and let it be seen.
    void present_step();

    // The mouse as the mouse services and the lists and dialogs see it; it
    // follows the device's mouse reports as next_event hands them on.
    MouseState& mouse() { return mouse_; }

    // Cells the direct text writer was asked to store beyond row 25, column 80
    // (or before row 1): dropped, and counted so that tests can insist on none.
    std::size_t offscreen_writes() const { return offscreen_writes_; }

    // Cursor visibility (shown only while prompted input is typed).
    void show_cursor(bool visible);

    // What the screen shows, in words: the widgets that draw a thing
    // describe it here, and it is handed to the device with the cells.
    // Clearing the screen clears it too.
    Description& description() { return description_; }
    const Description& description() const { return description_; }
    // The error tones (see error_tones) or another thing heard, to be told
    // with the next frame.
    void heard(Heard what) { description_.heard.push_back(what); }
    // Print text and a line end where no window is ("Redo from start"),
    // told with the next frame as a line said.
    void print_said(std::string_view text);

private:
    void put_char(std::uint8_t ch);
    // Stores text from cell index first on, as write_direct does; as_text
    // marks the cells as text for the description's window lines.
    void store(std::string_view text, long first, int attr, bool as_text);
    // Each window's lines, from the cells marked as text inside it and
    // under no window above it.
    void describe_lines();
    void line_feed();
    void scroll_up();
    // Hands the screen to the device whether or not it changed.
    void show_now();
    // The line editor: one typed line, echoed from the cursor; Enter ends it.
    // While it is typed the focus is the prompt's, of this question and kind.
    std::string read_line(std::string_view question, Takes takes);
    // Prompt (and "? "), the typed line, and the line end after it.
    std::string prompt_and_read(std::string_view prompt, bool question_mark, Takes takes);

    Device& device_;
    Screen screen_;
    Screen shown_;
    // Which cells hold text printed or typed (true) rather than painted by
    // a window, a list or a dialog: what a window's lines are read from.
    std::array<bool, kRows * kCols> text_{};
    bool lines_stale_ = false;  // cells written since the windows' lines were read
    Description description_;
    Description described_;  // as last handed to the device, its heard list emptied
    bool ever_shown_ = false;
    int fg_ = 7;
    int bg_ = 0;
    std::int64_t tone_end_ms_ = 0;
    MouseState mouse_;
    std::size_t offscreen_writes_ = 0;
};

// The one-character string with code 0-255; anything else is an IllegalFunctionCall.
std::string chr(int code);

}  // namespace orbitry::kit
