// The diff writer: turns the cell screen into the bytes that bring the
// terminal from what it shows now to the new frame, and remembers what it
// has shown. Pure: it builds bytes and never writes them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "rect.hpp"
#include "screen.hpp"
#include "charset.hpp"

namespace orbitry::devices::terminal {

using namespace kit;

// The terminal's 16 ANSI colour numbers of a PC colour number 0-7
// (blue and red, cyan and brown trade places).
constexpr int ansi_colour(int pc) {
    constexpr int map[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return map[pc & 7];
}

// How the terminal wants its frames.
struct FrameStyle {
    // Blink cells by drawing them alternately with and without their
    // character (for terminals that ignore SGR 5), instead of asking the
    // terminal to blink them.
    bool software_blink = false;
    // The terminal fills erased cells with the background colour in force
    // (background-colour erase), so runs of blanks may be erased instead of
    // written; without it every blank is written.
    bool erase = false;
    // Send the 16 colours as their exact 24-bit values instead of the
    // terminal's own 16 colours.
    bool truecolor = false;
    // The character set glyphs are written in.
    Charset charset = Charset::utf8;
    // The terminal shows a bright foreground (SGR 90-97) by switching on
    // bold, which a later dark foreground (SGR 30-37) leaves on (the Linux
    // console): a dark foreground after a bright one switches bold off first.
    bool bright_is_bold = false;
    // The terminal has synchronized updates (mode 2026): a frame of several
    // rows is sent as one update, so it never shows half drawn.
    bool synchronized = false;
};

// The SGR parameters that set foreground (or background) colour number
// 0-15 in this style, such as "34" or "38;2;0;0;170".
std::string colour_parameters(int colour, bool background, bool truecolor);

class FrameWriter {
public:
    // A writer for a terminal that wants its frames in this style; it knows
    // nothing of what the terminal shows yet.
    explicit FrameWriter(FrameStyle style) : style_(style) {}
    // The same, in UTF-8 and the terminal's own 16 colours.
    explicit FrameWriter(bool software_blink = false, bool erase = false)
        : FrameWriter(FrameStyle{software_blink, erase}) {}

    // The terminal's size in cells (0 when not known). Erasing to the end of
    // a row needs exactly 80 columns and clearing the whole screen exactly
    // 80 columns too (and 25 rows for the cheapest clear), so that nothing
    // outside the 80 x 25 cells takes a colour; any other size erases runs
    // inside the cells only.
    void set_terminal_size(int cols, int rows);

    // Forget what the terminal shows: the next frame clears the whole
    // terminal and draws every cell.
    void invalidate();

    // The bytes that make the terminal show `screen`, cursor included;
    // empty when the terminal already shows it. With synchronized updates,
    // a frame that changes three rows or more is one update; smaller
    // changes (a typed key's echo, a highlight moving to the next row) are
    // written bare. blink_on is the software blink phase (ignored without
    // software blink). rest is where a hidden cursor is left (the focus,
    // for screen readers and braille displays to follow); without it a
    // hidden cursor stays where the drawing ended. The caller must write
    // all of the bytes.
    std::string frame(const Screen& screen, bool blink_on = true, std::optional<Point> rest = std::nullopt);

    // Whether the last frame was one synchronized update (its bytes begin
    // one and end it).
    bool last_frame_is_update() const { return last_update_; }

    // The terminal turned out to have synchronized updates, or not.
    void set_synchronized(bool on) { style_.synchronized = on; }

private:
    using Cells = std::array<Cell, kRows * kCols>;

    // What the terminal's cursor and colours are: row and column 0 when
    // not known, attribute -1 when not known.
    struct Pen {
        int row = 0;
        int col = 0;
        int attr = -1;
        int shifted = -1;  // in a single-byte set: 1 in the line-drawing set, 0 not, -1 not known
    };

    // One way of drawing a frame: its bytes and what the terminal shows
    // after them.
    struct Pass {
        std::string out;
        Pen pen;
        Cells shown{};
        int cursor_on = -1;
    };

    struct Position {
        int row;
        int col;
    };

    Cell shown_cell(const Cell& c, bool blink_on) const;
    void glyph(std::string& out, Pen& pen, std::uint8_t ch) const;
    bool same_shift(const Pen& pen, std::uint8_t ch) const;
    int changed_rows() const;
    Pass over_shown(bool full) const;
    Pass over_clear(bool full, Cell blank) const;
    Pass cheapest(bool full) const;
    bool below(std::size_t fixed, std::size_t limit) const;
    std::size_t commonest_blank(Cell& blank) const;
    void move_to(std::string& out, Pen& pen, int row, int col) const;
    void set_attr(std::string& out, Pen& pen, std::uint8_t attr) const;
    void put(std::string& out, Pen& pen, int row, int col) const;
    void draw_cells(Pass& pass, bool full) const;
    int draw_blank_run(Pass& pass, bool full, int row, int col) const;
    std::optional<Position> next_stop(const Pass& pass, bool full, int row, int col) const;
    void draw_cursor(Pass& pass) const;

    FrameStyle style_;
    int term_cols_ = 0;
    int term_rows_ = 0;
    bool valid_ = false;
    Cells shown_{};
    Pen pen_;
    int cursor_on_ = -1;    // cursor visibility shown: 1, 0, or -1 when unknown
    bool last_update_ = false;
    Cells next_{};          // the cells this frame shows
    bool cursor_visible_ = false;  // the cursor this frame shows
    Position cursor_{1, 1};
    std::optional<Position> rest_;  // where this frame leaves a hidden cursor
};

}  // namespace orbitry::devices::terminal
