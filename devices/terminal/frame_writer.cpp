// The diff writer: changed cells only, the cheapest cursor motion, colour
// codes only where they change, runs of blanks erased where that is cheaper
// than writing them, and a synchronized update around frames of several rows
// where the terminal has them.
#include "frame_writer.hpp"

#include <algorithm>
#include <cstring>

#include "blink.hpp"
#include "cp437.hpp"
#include "terminal_modes.hpp"

namespace orbitry::devices::terminal {

using namespace kit;
using namespace common;

namespace {

constexpr char kClearScreen[] = "\x1b[2J";

// A blank that an erase can leave: erased cells take the colours in force
// but never blink.
static_assert(sizeof(Cell) == 2, "rows of cells are compared as bytes");

bool erasable(const Cell& c) { return c.ch == ' ' && (c.attr & 0x80) == 0; }

std::size_t index(int row, int col) { return static_cast<std::size_t>((row - 1) * kCols + (col - 1)); }

// ESC [ n letter, with the count left out when it is 1.
std::string csi_count(int n, char letter) {
    std::string s = "\x1b[";
    if (n != 1) s += std::to_string(n);
    s += letter;
    return s;
}

std::string cursor_position(int row, int col) {
    std::string s = "\x1b[";
    if (row != 1 || col != 1) s += std::to_string(row);
    if (col != 1) s += ';' + std::to_string(col);
    s += 'H';
    return s;
}

void keep_shorter(std::string& best, std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
}

// The palette of the 16 colours as red, green, blue.
constexpr std::uint32_t kPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace

std::string colour_parameters(int colour, bool background, bool truecolor) {
    colour &= 15;
    if (truecolor) {
        const std::uint32_t rgb = kPalette[colour];
        return std::string(background ? "48;2;" : "38;2;") + std::to_string(rgb >> 16) + ';' +
               std::to_string((rgb >> 8) & 0xFF) + ';' + std::to_string(rgb & 0xFF);
    }
    const int base = background ? 40 : (colour < 8 ? 30 : 90);
    return std::to_string(base + ansi_colour(colour));
}

void FrameWriter::set_terminal_size(int cols, int rows) {
    term_cols_ = cols;
    term_rows_ = rows;
}

void FrameWriter::invalidate() {
    valid_ = false;
    pen_ = Pen{};
    cursor_on_ = -1;
}

void FrameWriter::glyph(std::string& out, Pen& pen, std::uint8_t ch) const {
    if (style_.charset == Charset::utf8) {
        append_cp437(out, ch);
        return;
    }
    const SingleByteGlyph g = single_byte_glyph(style_.charset, ch);
    const int shifted = g.line_drawing ? 1 : 0;
    if (pen.shifted != shifted) out += g.line_drawing ? '\x0e' : '\x0f';
    pen.shifted = shifted;
    out += g.byte;
}

bool FrameWriter::same_shift(const Pen& pen, std::uint8_t ch) const {
    if (style_.charset == Charset::utf8) return true;
    return pen.shifted == (single_byte_glyph(style_.charset, ch).line_drawing ? 1 : 0);
}

Cell FrameWriter::shown_cell(const Cell& c, bool blink_on) const {
    return style_.software_blink ? blink_shown(c, blink_on) : c;
}

void FrameWriter::move_to(std::string& out, Pen& pen, int row, int col) const {
    if (row == pen.row && col == pen.col) return;
    std::string best = cursor_position(row, col);
    if (pen.row != 0) {
        std::string vertical;
        const int dr = row - pen.row;
        if (dr > 0) vertical = dr <= 3 ? std::string(static_cast<std::size_t>(dr), '\n') : csi_count(dr, 'B');
        if (dr < 0) vertical = csi_count(-dr, 'A');

        std::string horizontal = col == 1 ? "\r" : csi_count(col, 'G');
        if (pen.col != 0) {
            const int dc = col - pen.col;
            if (dc == 0) horizontal.clear();
            if (dc > 0) keep_shorter(horizontal, csi_count(dc, 'C'));
            if (dc < 0) keep_shorter(horizontal, -dc <= 3 ? std::string(static_cast<std::size_t>(-dc), '\b')
                                                          : csi_count(-dc, 'D'));
            // On the same row, writing the cells in between again may be
            // cheaper still, when they already have the attribute in force.
            // They show (or are about to show) their new contents already.
            if (dr == 0 && dc > 0 && dc < 8) {
                std::string rewrite;
                bool same_attr = true;
                Pen rewriting = pen;
                for (int c = pen.col; c < col && same_attr; ++c) {
                    const Cell& cell = next_[index(row, c)];
                    same_attr = cell.attr == pen.attr && same_shift(pen, cell.ch);
                    glyph(rewrite, rewriting, cell.ch);
                }
                if (same_attr) keep_shorter(horizontal, std::move(rewrite));
            }
        }
        keep_shorter(best, vertical + horizontal);
    }
    out += best;
    pen.row = row;
    pen.col = col;
}

void FrameWriter::set_attr(std::string& out, Pen& pen, std::uint8_t attr) const {
    if (pen.attr == attr) return;
    const int fg = attr & 15;
    const int bg = (attr >> 4) & 7;
    const bool blink = (attr & 0x80) != 0;
    std::string params;
    auto add = [&params](const std::string& code) {
        if (!params.empty()) params += ';';
        params += code;
    };
    if (pen.attr < 0) {
        add("0");
        if (blink) add("5");
        add(colour_parameters(fg, false, style_.truecolor));
        add(colour_parameters(bg, true, style_.truecolor));
    } else {
        if (blink != ((pen.attr & 0x80) != 0)) add(blink ? "5" : "25");
        if (fg != (pen.attr & 15)) {
            if (style_.bright_is_bold && fg < 8 && (pen.attr & 15) >= 8) add("22");
            add(colour_parameters(fg, false, style_.truecolor));
        }
        if (bg != ((pen.attr >> 4) & 7)) add(colour_parameters(bg, true, style_.truecolor));
    }
    out += "\x1b[" + params + 'm';
    pen.attr = attr;
}

void FrameWriter::put(std::string& out, Pen& pen, int row, int col) const {
    const Cell& cell = next_[index(row, col)];
    move_to(out, pen, row, col);
    set_attr(out, pen, cell.attr);
    glyph(out, pen, cell.ch);
    // With autowrap off the cursor stays on column 80 of an 80-column
    // terminal but moves to 81 on a wider one: it is not known there.
    pen.col = col == kCols ? 0 : col + 1;
}

std::optional<FrameWriter::Position> FrameWriter::next_stop(const Pass& pass, bool full, int row, int col) const {
    for (std::size_t i = index(row, col) + 1; i < next_.size(); ++i) {
        if (full || next_[i] != pass.shown[i])
            return Position{static_cast<int>(i / kCols) + 1, static_cast<int>(i % kCols) + 1};
    }
    if (cursor_visible_) return cursor_;
    return rest_;
}

// A changed blank at (row, col) that an erase could leave: the run of equal
// blanks around it is written, erased up to its last changed cell (ECH),
// erased to the end of the row (EL) or from the start of the row (EL 1),
// whichever costs least together with the motion to where the writing goes
// on. Returns the last column dealt with.
int FrameWriter::draw_blank_run(Pass& pass, bool full, int row, int col) const {
    const Cell blank = next_[index(row, col)];
    auto changed = [&](int c) { return full || next_[index(row, c)] != pass.shown[index(row, c)]; };
    // Cells of the run before col already show the blank (the scan passed
    // them unchanged); cells after col up to the run's end show it or are
    // about to.
    int first = col;
    while (first > 1 && next_[index(row, first - 1)] == blank) --first;
    int end = col;
    while (end < kCols && next_[index(row, end + 1)] == blank) ++end;
    int last = col;
    for (int c = col + 1; c <= end; ++c)
        if (changed(c)) last = c;
    const std::optional<Position> stop = next_stop(pass, full, row, last);

    struct Way {
        std::string out;
        Pen pen;
        int from, to;  // the columns that show the blank afterwards
    };
    auto cost = [&](const Way& w) {
        std::string motion;
        Pen pen = w.pen;
        if (stop) move_to(motion, pen, stop->row, stop->col);
        return w.out.size() + motion.size();
    };

    Way best{{}, pass.pen, col, last};
    for (int c = col; c <= last; ++c)
        if (changed(c)) put(best.out, best.pen, row, c);
    std::size_t best_cost = cost(best);
    auto consider = [&](Way&& w, const char* erase, int at) {
        move_to(w.out, w.pen, row, at);
        set_attr(w.out, w.pen, blank.attr);
        w.out += erase;
        const std::size_t c = cost(w);
        if (c < best_cost) {
            best = std::move(w);
            best_cost = c;
        }
    };
    consider(Way{{}, pass.pen, col, last}, csi_count(last - col + 1, 'X').c_str(), col);
    if (term_cols_ == kCols && end == kCols) consider(Way{{}, pass.pen, col, kCols}, "\x1b[K", col);
    if (first == 1) consider(Way{{}, pass.pen, 1, last}, "\x1b[1K", last);

    pass.out += best.out;
    pass.pen = best.pen;
    for (int c = best.from; c <= best.to; ++c) pass.shown[index(row, c)] = blank;
    return last;
}

void FrameWriter::draw_cells(Pass& pass, bool full) const {
    for (int row = 1; row <= kRows; ++row) {
        const std::size_t start = index(row, 1);
        if (!full && std::memcmp(&next_[start], &pass.shown[start], kCols * sizeof(Cell)) == 0) continue;
        for (int col = 1; col <= kCols; ++col) {
            const std::size_t i = index(row, col);
            if (!full && next_[i] == pass.shown[i]) continue;
            if (style_.erase && erasable(next_[i])) {
                col = draw_blank_run(pass, full, row, col);
                continue;
            }
            put(pass.out, pass.pen, row, col);
            pass.shown[i] = next_[i];
        }
    }
}

void FrameWriter::draw_cursor(Pass& pass) const {
    if (cursor_visible_) {
        move_to(pass.out, pass.pen, cursor_.row, cursor_.col);
        // A key typed at the cursor is echoed in the colours of the cell
        // there (a prompt's answer field): with them in force already, the
        // echo is the character alone.
        set_attr(pass.out, pass.pen, next_[index(cursor_.row, cursor_.col)].attr);
        if (pass.cursor_on != 1) pass.out += "\x1b[?25h";
        pass.cursor_on = 1;
    } else {
        if (pass.cursor_on != 0) pass.out += "\x1b[?25l";
        pass.cursor_on = 0;
        if (rest_) move_to(pass.out, pass.pen, rest_->row, rest_->col);
    }
}

// ---------------------------------------------------------------------------
// The two ways of drawing a frame, and the choice between them
// ---------------------------------------------------------------------------

// The frame drawn over what the terminal shows; or, when the terminal shows
// nothing known, over a terminal cleared in its own colours (which also
// clears what lies outside the 80 x 25 cells of a larger terminal).
FrameWriter::Pass FrameWriter::over_shown(bool full) const {
    Pass pass{{}, pen_, shown_, cursor_on_};
    if (full) {
        pass.out = "\x1b[0m";
        pass.out += kClearScreen;
        pass.pen = Pen{};
    }
    draw_cells(pass, full);
    draw_cursor(pass);
    return pass;
}

// The cells cleared to one blank first, where the terminal can clear
// exactly the 80 x 25 cells in a colour, then everything else drawn.
FrameWriter::Pass FrameWriter::over_clear(bool full, Cell blank) const {
    Pass pass{{}, full ? Pen{} : pen_, {}, cursor_on_};
    if (full && term_rows_ != kRows) {
        pass.out = "\x1b[0m";
        pass.out += kClearScreen;
    }
    set_attr(pass.out, pass.pen, blank.attr);
    if (term_rows_ == kRows) {
        pass.out += kClearScreen;
    } else {
        // Rows below the cells stay as they are: erase from the top left
        // to the last cell only.
        move_to(pass.out, pass.pen, kRows, kCols);
        pass.out += "\x1b[1J";
    }
    pass.shown.fill(blank);
    draw_cells(pass, false);
    draw_cursor(pass);
    return pass;
}

// Whether `fixed` bytes and one for every cell that no erase leaves stay
// below `limit` (counting stops as soon as they cannot).
bool FrameWriter::below(std::size_t fixed, std::size_t limit) const {
    std::size_t n = fixed;
    for (const Cell& c : next_)
        if (!erasable(c) && ++n >= limit) return false;
    return n < limit;
}

// The blank most cells of the frame are, and how many are.
std::size_t FrameWriter::commonest_blank(Cell& blank) const {
    std::array<int, 128> count{};
    for (const Cell& c : next_)
        if (erasable(c)) ++count[c.attr];
    const auto commonest = std::max_element(count.begin(), count.end());
    blank = Cell{' ', static_cast<std::uint8_t>(commonest - count.begin())};
    return static_cast<std::size_t>(*commonest);
}

// The cheaper of the two ways. A way is not drawn when it cannot be
// cheaper: every cell it has to write costs at least a byte (after a clear
// in the terminal's own colours that is every cell but the erasable blanks;
// after a clear to the commonest blank every other cell) and a clear at
// least four. The commonest blank is looked for only when a clear may pay.
FrameWriter::Pass FrameWriter::cheapest(bool full) const {
    const bool clear_fits = style_.erase && term_cols_ == kCols && term_rows_ >= kRows;
    Cell blank;
    if (full && clear_fits && commonest_blank(blank) > 0) {
        Pass best = over_clear(full, blank);
        if (below(8, best.out.size())) {
            Pass other = over_shown(full);
            if (other.out.size() < best.out.size()) best = std::move(other);
        }
        return best;
    }
    Pass best = over_shown(full);
    if (clear_fits && below(4, best.out.size())) {
        const std::size_t blanks = commonest_blank(blank);
        if (blanks > 0 && 4 + next_.size() - blanks < best.out.size()) {
            Pass other = over_clear(full, blank);
            if (other.out.size() < best.out.size()) best = std::move(other);
        }
    }
    return best;
}

// How many rows the frame changes (all of them when nothing is known).
int FrameWriter::changed_rows() const {
    if (!valid_) return kRows;
    int rows = 0;
    for (int row = 1; row <= kRows; ++row) {
        const std::size_t start = index(row, 1);
        if (std::memcmp(&next_[start], &shown_[start], kCols * sizeof(Cell)) != 0) ++rows;
    }
    return rows;
}

std::string FrameWriter::frame(const Screen& screen, bool blink_on, std::optional<Point> rest) {
    if (style_.software_blink) {
        for (std::size_t i = 0; i < next_.size(); ++i) next_[i] = shown_cell(screen.cells[i], blink_on);
    } else {
        next_ = screen.cells;
    }
    cursor_visible_ = screen.cursor_visible;
    cursor_ = Position{std::clamp(screen.cursor_row, 1, kRows), std::clamp(screen.cursor_col, 1, kCols)};
    rest_.reset();
    if (rest) rest_ = Position{std::clamp(rest->row, 1, kRows), std::clamp(rest->col, 1, kCols)};
    const bool full = !valid_;
    // Tearing shows where a frame is a picture of several rows (a window
    // opening, a repaint); a highlight moving between two rows, or an echo
    // within one, has no half way that looks wrong, and the bracket would
    // cost more than the change itself.
    const bool several_rows = changed_rows() >= 3;

    Pass best = cheapest(full);
    valid_ = true;
    shown_ = best.shown;
    pen_ = best.pen;
    cursor_on_ = best.cursor_on;
    last_update_ = style_.synchronized && several_rows && !best.out.empty();
    if (!last_update_) return best.out;
    std::string out(kBeginUpdate);
    out += best.out;
    out += kEndUpdate;
    return out;
}

}  // namespace orbitry::devices::terminal
