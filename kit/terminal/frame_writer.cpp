// The diff writer: changed cells only, the cheapest cursor motion, colour
// codes only where they change, all in one synchronized update.
#include "kit/terminal/frame_writer.hpp"

#include <algorithm>

#include "kit/terminal/cp437.hpp"

namespace orbitry::kit {

namespace {

// Turns screen cells into terminal bytes by comparing the wanted cells with a record of those last
// sent. A frame first works out the cells to show, then walks them row by row, and for each one
// that differs moves the cursor, sets the attribute, emits the character and updates the record.
// Motion and colour are worked out from the remembered row, column and attribute, so the bytes of
// each frame must reach the terminal complete and in order.
constexpr char kBeginSync[] = "\x1b[?2026h";
constexpr char kEndSync[] = "\x1b[?2026l";

std::size_t index(int row, int col) { return static_cast<std::size_t>((row - 1) * kCols + (col - 1)); }

// ESC [ n letter, with the count left out when it is 1.
std::string csi_count(int n, char letter) {
    std::string s = "\x1b[";
    if (n != 1) s += std::to_string(n);
    s += letter;
    return s;
}

// Parameters equal to 1 are dropped where the default allows: (1,1) gives ESC[H, (5,1) gives
// ESC[5H and (1,5) gives ESC[1;5H.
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

}  // namespace

void FrameWriter::invalidate() {
    valid_ = false;
    row_ = col_ = 0;
    attr_ = -1;
    cursor_on_ = -1;
}

bool FrameWriter::has_blink(const Screen& screen) {
    return std::any_of(screen.cells.begin(), screen.cells.end(), [](const Cell& c) { return (c.attr & 0x80) != 0; });
}

// Clearing bit 7 keeps set_attr from asking the terminal to blink as well. In the off phase only
// the character goes: 0x9E becomes a blank in 0x1E, so the background stays.
Cell FrameWriter::shown_cell(const Cell& c, bool blink_on) const {
    if (!software_blink_ || (c.attr & 0x80) == 0) return c;
    const auto attr = static_cast<std::uint8_t>(c.attr & 0x7F);
    return blink_on ? Cell{c.ch, attr} : Cell{' ', attr};
}

void FrameWriter::move_to(std::string& out, int row, int col) {
    if (row == row_ && col == col_) return;
    std::string best = cursor_position(row, col);
    if (row_ != 0) {
        std::string vertical;
        const int dr = row - row_;
        // Up to three line feeds are shorter than the four bytes of ESC[3B. They keep the column
        // only while the terminal's output processing does not add a carriage return.
        if (dr > 0) vertical = dr <= 3 ? std::string(static_cast<std::size_t>(dr), '\n') : csi_count(dr, 'B');
        if (dr < 0) vertical = csi_count(-dr, 'A');

        // Neither form depends on the current column, so this still works when col_ is 0 after a
        // write in the last column.
        std::string horizontal = col == 1 ? "\r" : csi_count(col, 'G');
        if (col_ != 0) {
            const int dc = col - col_;
            if (dc == 0) horizontal.clear();
            if (dc > 0) keep_shorter(horizontal, csi_count(dc, 'C'));
            if (dc < 0) keep_shorter(horizontal, -dc <= 3 ? std::string(static_cast<std::size_t>(-dc), '\b')
                                                          : csi_count(-dc, 'D'));
            // On the same row, writing the cells in between again may be
            // cheaper still, when they already have the attribute in force.
            if (dr == 0 && dc > 0 && dc < 8) {
                std::string rewrite;
                bool same_attr = true;
                // Cells left of the target are already settled in this frame, so sending them
                // again changes nothing on the screen. One plain character is 1 byte against 3 for
                // ESC[C; a single cell in another attribute rules the rewrite out.
                for (int c = col_; c < col && same_attr; ++c) {
                    const Cell& cell = next_[index(row, c)];
                    same_attr = cell.attr == attr_;
                    append_cp437(rewrite, cell.ch);
                }
                if (same_attr) keep_shorter(horizontal, std::move(rewrite));
            }
        }
        keep_shorter(best, vertical + horizontal);
    }
    out += best;
    row_ = row;
    col_ = col;
}

void FrameWriter::set_attr(std::string& out, std::uint8_t attr) {
    if (attr_ == attr) return;
    const int fg = attr & 15;
    const int fg_code = fg < 8 ? 30 + ansi_colour(fg) : 90 + ansi_colour(fg - 8);
    const int bg_code = 40 + ansi_colour((attr >> 4) & 7);
    const bool blink = (attr & 0x80) != 0;
    std::string params;
    auto add = [&params](int code) {
        if (!params.empty()) params += ';';
        params += std::to_string(code);
    };
    if (attr_ < 0) {
        add(0);
        if (blink) add(5);
        add(fg_code);
        add(bg_code);
    } else {
        // The three tests cover all eight bits, so a changed attribute adds at least one code; an
        // empty list would reset everything. Going from 0x1E to 0x1F sends just 97.
        if (blink != ((attr_ & 0x80) != 0)) add(blink ? 5 : 25);
        if (fg != (attr_ & 15)) add(fg_code);
        if (((attr >> 4) & 7) != ((attr_ >> 4) & 7)) add(bg_code);
    }
    out += "\x1b[" + params + 'm';
    attr_ = attr;
}

std::string FrameWriter::frame(const Screen& screen, bool blink_on) {
    std::string out;
    const bool full = !valid_;
    if (full) {
        // Clears what lies outside the 80 x 25 cells of a larger terminal too.
        out += "\x1b[0m\x1b[2J";
        // The reset leaves the terminal's default colours, which match no cell attribute, so the
        // first cell must send its full set of codes.
        attr_ = -1;
        row_ = col_ = 0;
    }
    for (std::size_t i = 0; i < next_.size(); ++i) next_[i] = shown_cell(screen.cells[i], blink_on);

    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kCols; ++col) {
            const std::size_t i = index(row, col);
            if (!full && next_[i] == shown_[i]) continue;
            move_to(out, row, col);
            set_attr(out, next_[i].attr);
            append_cp437(out, next_[i].ch);
            shown_[i] = next_[i];
            // With autowrap off the cursor stays on column 80 of an 80-column
            // terminal but moves to 81 on a wider one: it is not known there.
            col_ = col == kCols ? 0 : col + 1;
        }
    }
    valid_ = true;

    if (screen.cursor_visible) {
        move_to(out, std::clamp(screen.cursor_row, 1, kRows), std::clamp(screen.cursor_col, 1, kCols));
        if (cursor_on_ != 1) out += "\x1b[?25h";
        cursor_on_ = 1;
    } else {
        if (cursor_on_ != 0) out += "\x1b[?25l";
        cursor_on_ = 0;
    }

    // Returning before the wrapping keeps an unchanged frame at zero bytes.
    if (out.empty()) return out;
    return kBeginSync + out + kEndSync;
}

}  // namespace orbitry::kit
