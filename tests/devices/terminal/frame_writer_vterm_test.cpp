// The diff writer against a real terminal emulator (libvterm): random runs
// of cell changes, rendered frame by frame and fed to the emulator, must
// leave exactly the cell screen on it: characters, colours, blink and the
// cursor, in an 80 x 25 terminal and in larger ones, with and without
// erasing blanks (libvterm fills erased cells with the colours in force and
// no blink, as terminals with background-colour erase do). And what the
// device leaves on a console without an alternate screen, where the shell's
// prompt comes next.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

#include "screen.hpp"
#include "charset.hpp"
#include "cp437.hpp"
#include "fake_tty.hpp"
#include "frame_writer.hpp"
#include "terminal_device.hpp"
#include "terminal_kind.hpp"

#if ORBITRY_HAVE_VTERM
#include "vterm_emulator.hpp"

namespace orbitry::devices::terminal {

using namespace kit;
using namespace common;

namespace {

using test::Emulator;

// A colour as the emulator holds it: the index of one of the terminal's
// 16 colours, or 1000 + 0xRRGGBB for a 24-bit one.
int colour_index(const VTermColor& c) {
    if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
    if (VTERM_COLOR_IS_RGB(&c)) return 1000 + (c.rgb.red << 16) + (c.rgb.green << 8) + c.rgb.blue;
    return -1;
}

// The terminal's colour index of each PC colour number: blue and red, cyan
// and brown trade places, 8 to 15 are the bright ones.
constexpr int kTerminalIndex[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
// The 24-bit value of each PC colour number.
constexpr int kRgb[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                          0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
int shown_colour(int pc, bool truecolor) { return truecolor ? 1000 + kRgb[pc] : kTerminalIndex[pc]; }

// What a cell of the screen must look like on the emulator; with software
// blink the cell is drawn by phase and the terminal itself never blinks.
struct Expected {
    char32_t glyph;
    int fg;
    int bg;
    bool blink;
};

// What the DEC line-drawing set shows (as libvterm reads it) for the
// characters the writer uses.
char32_t line_drawing_glyph(char c) {
    switch (c) {
        case 'q': return U'\u2500';
        case 'x': return U'\u2502';
        case 'l': return U'\u250C';
        case 'k': return U'\u2510';
        case 'm': return U'\u2514';
        case 'j': return U'\u2518';
        case 't': return U'\u251C';
        case 'u': return U'\u2524';
        case 'w': return U'\u252C';
        case 'v': return U'\u2534';
        case 'n': return U'\u253C';
        case 'a': return U'\u2592';
        case '`': return U'\u25C6';
        case '{': return U'\u03C0';
        case 'y': return U'\u2A7D';  // libvterm's less-or-equal
        case 'z': return U'\u2A7E';  // and greater-or-equal
        default: return U'?';
    }
}

// The glyph a cell shows: its code page glyph in UTF-8; in a single-byte
// set its byte, read in the line-drawing set where the writer shifts there.
char32_t glyph_in(Charset set, std::uint8_t ch) {
    if (set == Charset::utf8) return cp437_glyph(ch);
    const SingleByteGlyph g = single_byte_glyph(set, ch);
    return g.line_drawing ? line_drawing_glyph(g.byte) : static_cast<unsigned char>(g.byte);
}

Expected expected(const Cell& c, bool software_blink, bool blink_on, bool truecolor, Charset set = Charset::utf8) {
    Expected e{glyph_in(set, c.ch), shown_colour(c.attr & 15, truecolor), shown_colour((c.attr >> 4) & 7, truecolor),
               (c.attr & 0x80) != 0};
    if (software_blink && e.blink) {
        e.blink = false;
        if (!blink_on) e.glyph = U' ';
    }
    return e;
}

// Compares every cell and the cursor; outside the 80 x 25 cells the
// emulator must stay blank in the terminal's own colours.
void expect_matches(const Emulator& em, const Screen& s, bool software_blink, bool blink_on, int step,
                    bool truecolor = false, Charset set = Charset::utf8) {
    int wrong = 0;
    for (int row = 1; row <= em.rows(); ++row) {
        for (int col = 1; col <= em.cols(); ++col) {
            const VTermScreenCell got = em.cell(row, col);
            const char32_t ch = got.chars[0] == 0 ? U' ' : got.chars[0];
            if (row > kRows || col > kCols) {
                if ((ch != U' ' || !VTERM_COLOR_IS_DEFAULT_BG(&got.bg)) && wrong++ < 5)
                    ADD_FAILURE() << "step " << step << ": stray cell at " << row << "," << col;
                continue;
            }
            const Expected e = expected(s.at(row, col), software_blink, blink_on, truecolor, set);
            const bool same = ch == e.glyph && colour_index(got.fg) == e.fg && colour_index(got.bg) == e.bg &&
                              (got.attrs.blink != 0) == e.blink;
            if (!same && wrong++ < 5) {
                ADD_FAILURE() << "step " << step << ": cell " << row << "," << col << " shows U+" << std::hex
                              << static_cast<unsigned>(ch) << std::dec << " fg " << colour_index(got.fg) << " bg "
                              << colour_index(got.bg) << " blink " << got.attrs.blink << ", wanted U+" << std::hex
                              << static_cast<unsigned>(e.glyph) << std::dec << " fg " << e.fg << " bg " << e.bg
                              << " blink " << e.blink;
            }
        }
    }
    EXPECT_EQ(em.cursor_visible(), s.cursor_visible) << "step " << step;
    if (s.cursor_visible) {
        EXPECT_EQ(em.cursor().row, s.cursor_row - 1) << "step " << step;
        EXPECT_EQ(em.cursor().col, s.cursor_col - 1) << "step " << step;
    }
}

// One random change of the kinds the program makes: single cells, runs of
// text in one attribute (printing, the direct text writer), filled boxes
// (windows, shadows), whole-screen clears, attribute-only changes (a moving
// highlight) and cursor moves; and blanks in a few attributes, so that
// blank areas, runs reaching the end of a row or starting at its first
// column, and runs inside a row, in colours that match their neighbours or
// differ only in the foreground, come up often.
void change(Screen& s, std::mt19937& rng) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto byte = [&] { return static_cast<std::uint8_t>(pick(0, 255)); };
    // Mostly the same backgrounds, blue and black, with any foreground; now
    // and then blinking.
    auto blank_attr = [&] {
        const int fg = pick(0, 3) == 0 ? pick(0, 15) : 3;
        const int bg = pick(0, 1) == 0 ? 1 : 0;
        return static_cast<std::uint8_t>(bg * 16 + fg + (pick(0, 7) == 0 ? 128 : 0));
    };
    switch (pick(0, 14)) {
        case 0: case 1: s.at(pick(1, kRows), pick(1, kCols)) = Cell{byte(), byte()}; break;
        case 2: case 3: {
            const int row = pick(1, kRows);
            const std::uint8_t attr = byte();
            for (int col = pick(1, kCols), n = pick(1, 30); col <= kCols && n > 0; ++col, --n)
                s.at(row, col) = Cell{static_cast<std::uint8_t>(pick(32, 126)), attr};
            break;
        }
        case 4: {
            const int top = pick(1, kRows), left = pick(1, kCols);
            const int bottom = pick(top, kRows), right = pick(left, kCols);
            const Cell fill = pick(0, 1) == 0 ? Cell{byte(), byte()} : Cell{' ', blank_attr()};
            for (int r = top; r <= bottom; ++r)
                for (int c = left; c <= right; ++c) s.at(r, c) = fill;
            break;
        }
        case 5: if (pick(0, 3) == 0) s.cells.fill(Cell{' ', pick(0, 1) == 0 ? byte() : blank_attr()}); break;
        case 6: {
            const int row = pick(1, kRows);
            const std::uint8_t attr = byte();
            for (int c = pick(1, 40), n = pick(1, 40); n > 0 && c <= kCols; ++c, --n) s.at(row, c).attr = attr;
            break;
        }
        case 7: s.cursor_visible = !s.cursor_visible; break;
        case 8: {  // blanks from a column to the end of the row, or from the first column
            const int row = pick(1, kRows), col = pick(1, kCols);
            const Cell blank{' ', blank_attr()};
            if (pick(0, 1) == 0) {
                for (int c = col; c <= kCols; ++c) s.at(row, c) = blank;
            } else {
                for (int c = 1; c <= col; ++c) s.at(row, c) = blank;
            }
            break;
        }
        case 9: case 10: {  // a run of blanks inside a row, of any length
            const int row = pick(1, kRows), col = pick(1, kCols);
            const Cell blank{' ', blank_attr()};
            for (int c = col, n = pick(1, 60); c <= kCols && n > 0; ++c, --n) s.at(row, c) = blank;
            break;
        }
        case 11: {  // rows of blanks with a little text in them (a cleared window)
            const Cell blank{' ', blank_attr()};
            const int top = pick(1, kRows);
            for (int r = top, n = pick(1, 12); r <= kRows && n > 0; ++r, --n) {
                for (int c = 1; c <= kCols; ++c) s.at(r, c) = blank;
                s.at(r, pick(1, kCols)) = Cell{static_cast<std::uint8_t>(pick(33, 126)), blank.attr};
            }
            break;
        }
        default: s.cursor_row = pick(1, kRows); s.cursor_col = pick(1, kCols); break;
    }
}

struct Setting {
    int rows, cols;
    bool software_blink;
    bool erase;       // the writer may erase (background-colour erase)
    bool told_size;   // the writer knows the terminal's size
    bool truecolor = false;
    Charset charset = Charset::utf8;
};

class RendererVsEmulator : public ::testing::TestWithParam<Setting> {};

// How often a frame used each way of erasing.
struct EraseUse {
    int ech = 0, el = 0, el1 = 0, clear = 0, clear_down_to = 0;

    void count(const std::string& bytes) {
        auto occurrences = [&bytes](const std::string& what) {
            int n = 0;
            for (std::size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) ++n;
            return n;
        };
        for (std::size_t at = bytes.find("\x1b["); at != std::string::npos; at = bytes.find("\x1b[", at + 1)) {
            std::size_t end = at + 2;
            while (end < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[end])) != 0)) ++end;
            if (end < bytes.size() && bytes[end] == 'X') ++ech;
        }
        el += occurrences("\x1b[K");
        el1 += occurrences("\x1b[1K");
        // A clear that is not the reset-and-clear of a terminal that shows
        // nothing known.
        clear += occurrences("\x1b[2J") - occurrences("\x1b[0m\x1b[2J");
        clear_down_to += occurrences("\x1b[1J");
    }
};

TEST_P(RendererVsEmulator, RandomChangesReproduceTheCellScreen) {
    const Setting setting = GetParam();
    EraseUse used;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        Emulator em(setting.rows, setting.cols, setting.charset == Charset::utf8);
        // The device's entry designates the line-drawing set as G1.
        if (setting.charset != Charset::utf8) em.feed("\x1b)0");
        FrameWriter writer(FrameStyle{setting.software_blink, setting.erase, setting.truecolor, setting.charset});
        if (setting.told_size) writer.set_terminal_size(setting.cols, setting.rows);
        Screen s;
        for (int step = 0; step < 150; ++step) {
            const int changes = std::uniform_int_distribution<int>(0, 6)(rng);
            for (int i = 0; i < changes; ++i) change(s, rng);
            const bool blink_on = step % 3 != 2;
            const std::string bytes = writer.frame(s, blink_on);
            used.count(bytes);
            em.feed(bytes);
            expect_matches(em, s, setting.software_blink, blink_on, step, setting.truecolor, setting.charset);
            if (::testing::Test::HasFailure()) return;
        }
    }
    // Every way of erasing the terminal allows came up; none without
    // background-colour erase, nothing past the cells of a larger terminal.
    const bool exact_cols = setting.told_size && setting.cols == kCols;
    EXPECT_EQ(used.ech > 0, setting.erase);
    EXPECT_EQ(used.el1 > 0, setting.erase);
    EXPECT_EQ(used.el > 0, setting.erase && exact_cols);
    EXPECT_EQ(used.clear > 0, setting.erase && exact_cols && setting.rows == kRows);
    EXPECT_EQ(used.clear_down_to > 0, setting.erase && exact_cols && setting.rows > kRows);
}

INSTANTIATE_TEST_SUITE_P(Terminals, RendererVsEmulator,
                         ::testing::Values(Setting{25, 80, false, false, false}, Setting{30, 100, false, false, true},
                                           Setting{25, 80, true, false, true}, Setting{27, 81, true, false, false},
                                           Setting{25, 80, false, true, true}, Setting{25, 80, true, true, true},
                                           Setting{30, 80, false, true, true}, Setting{25, 81, false, true, true},
                                           Setting{30, 100, true, true, true}, Setting{25, 80, false, true, false},
                                           Setting{25, 80, false, true, true, true},
                                           Setting{25, 80, false, true, true, false, Charset::ascii},
                                           Setting{30, 100, true, false, true, false, Charset::ascii}),
                         [](const ::testing::TestParamInfo<Setting>& info) {
                             const Setting& s = info.param;
                             return std::to_string(s.cols) + "x" + std::to_string(s.rows) +
                                    (s.software_blink ? "SoftwareBlink" : "") + (s.erase ? "Erase" : "") +
                                    (s.told_size ? "" : "SizeUnknown") + (s.truecolor ? "Truecolor" : "") +
                                    (s.charset == Charset::ascii ? "Ascii" : "");
                         });

TEST(Renderer, NothingChangedWritesNothing) {
    FrameWriter writer;
    Screen s;
    EXPECT_FALSE(writer.frame(s).empty());
    EXPECT_TRUE(writer.frame(s).empty());
    s.at(3, 4).ch = 'x';
    EXPECT_FALSE(writer.frame(s).empty());
    EXPECT_TRUE(writer.frame(s).empty());
}

// Frames of three rows or more are one synchronized update; a typed key's
// echo at a prompt and a highlight moving to the next row are written bare.
// A terminal without the mode gets none.
TEST(Renderer, SynchronizedUpdateOnlyAroundFramesOfSeveralRows) {
    auto bracketed = [](const std::string& bytes) {
        return bytes.starts_with("\x1b[?2026h") && bytes.ends_with("\x1b[?2026l");
    };
    FrameStyle style{false, true};
    style.synchronized = true;
    FrameWriter writer(style);
    writer.set_terminal_size(kCols, kRows);
    Screen s;
    s.cells.fill(Cell{' ', 0x13});
    s.cursor_visible = true;
    s.cursor_row = 10;
    s.cursor_col = 20;
    EXPECT_TRUE(bracketed(writer.frame(s))) << "the first frame";

    // Echo of typed characters: the character, the cursor after it.
    for (const char* typed : {"1", "12", "123"}) {
        const int n = static_cast<int>(std::string_view(typed).size());
        s.at(10, 19 + n) = Cell{static_cast<std::uint8_t>(typed[n - 1]), 0x13};
        s.cursor_col = 20 + n;
        const std::string echo = writer.frame(s);
        EXPECT_FALSE(bracketed(echo));
        EXPECT_LE(echo.size(), 4u) << typed;
    }
    // A highlight moving from one row to the next.
    for (int col = 23; col <= 50; ++col) s.at(14, col).attr = 0x07;
    writer.frame(s);
    for (int col = 23; col <= 50; ++col) s.at(14, col).attr = 0x13, s.at(15, col).attr = 0x07;
    EXPECT_FALSE(bracketed(writer.frame(s)));
    // A window of three rows opening.
    for (int row = 5; row <= 7; ++row) s.at(row, 10) = Cell{'#', 0x70};
    EXPECT_TRUE(bracketed(writer.frame(s)));
    EXPECT_TRUE(writer.last_frame_is_update());
    for (int row = 5; row <= 7; ++row) s.at(row, 10) = Cell{'%', 0x70};
    writer.set_synchronized(false);
    EXPECT_EQ(writer.frame(s).find("2026"), std::string::npos);
    EXPECT_FALSE(writer.last_frame_is_update());
}

// The codes each of the 16 colour numbers is sent as, as foreground and as
// background, in the terminal's 16 colours and in 24-bit colour.
TEST(Renderer, ColourNumbersAreSentAsTheirCodes) {
    struct Row {
        int colour;
        const char* fg16;
        const char* bg16;  // the background of colour & 7
        const char* rgb;
    };
    const Row rows[] = {
        {0, "30", "40", "0;0;0"},        {1, "34", "44", "0;0;170"},     {2, "32", "42", "0;170;0"},
        {3, "36", "46", "0;170;170"},    {4, "31", "41", "170;0;0"},     {5, "35", "45", "170;0;170"},
        {6, "33", "43", "170;85;0"},     {7, "37", "47", "170;170;170"}, {8, "90", "40", "85;85;85"},
        {9, "94", "44", "85;85;255"},    {10, "92", "42", "85;255;85"},  {11, "96", "46", "85;255;255"},
        {12, "91", "41", "255;85;85"},   {13, "95", "45", "255;85;255"}, {14, "93", "43", "255;255;85"},
        {15, "97", "47", "255;255;255"},
    };
    static const char* const rgb_of_low[8] = {"0;0;0",     "0;0;170",   "0;170;0",   "0;170;170",
                                              "170;0;0",   "170;0;170", "170;85;0",  "170;170;170"};
    for (const Row& r : rows) {
        Screen s;
        s.at(1, 1) = Cell{'X', static_cast<std::uint8_t>((r.colour & 7) * 16 + r.colour)};
        FrameWriter sixteen, exact(FrameStyle{false, false, true});
        EXPECT_NE(sixteen.frame(s).find(std::string("\x1b[0;") + r.fg16 + ";" + r.bg16 + "mX"), std::string::npos)
            << r.colour;
        EXPECT_NE(exact.frame(s).find(std::string("\x1b[0;38;2;") + r.rgb + ";48;2;" + rgb_of_low[r.colour & 7] + "mX"),
                  std::string::npos)
            << r.colour;
    }
}

TEST(Renderer, RepaintAfterInvalidateOverwritesWhateverTheTerminalShows) {
    Emulator em(kRows, kCols);
    FrameWriter writer;
    Screen s;
    s.cells.fill(Cell{'.', 0x1F});
    s.at(25, 80) = Cell{205, 0x9E};
    em.feed(writer.frame(s));
    em.feed("\x1b[0m\x1b[5;5Hgarbage\x1b[31mmore\x1b[12;1Hstuff");  // someone else wrote
    writer.invalidate();
    em.feed(writer.frame(s));
    expect_matches(em, s, false, true, 0);
}

TEST(Renderer, OneChangedCellCostsLittle) {
    FrameWriter writer;
    Screen s;
    writer.frame(s);
    s.at(12, 40).ch = 'x';
    // A cursor position and the character.
    EXPECT_LE(writer.frame(s).size(), 8u + 1u);
}

// A blank blue screen with one line of text: with background-colour erase
// the first frame is a clear in blue and the text; later a blank row in
// another colour is one erase, not eighty blanks.
TEST(Renderer, BlankAreasAreErasedWithBackgroundColourErase) {
    Screen s;
    s.cells.fill(Cell{' ', 0x13});
    for (int col = 30; col < 40; ++col) s.at(12, col) = Cell{'=', 0x1F};
    FrameWriter plain(false, false), erasing(false, true);
    plain.set_terminal_size(kCols, kRows);
    erasing.set_terminal_size(kCols, kRows);
    EXPECT_GT(plain.frame(s).size(), 2000u);
    const std::string first = erasing.frame(s);
    EXPECT_NE(first.find("\x1b[0;36;44m\x1b[2J"), std::string::npos);
    EXPECT_LT(first.size(), 60u);

    for (int col = 1; col <= kCols; ++col) s.at(20, col) = Cell{' ', 0x70};
    const std::string row = erasing.frame(s);
    EXPECT_NE(row.find("\x1b[K"), std::string::npos);
    EXPECT_LT(row.size(), 20u);

    Emulator em(kRows, kCols);
    em.feed(first);
    em.feed(row);
    expect_matches(em, s, false, true, 0);
}

// The Linux console has no alternate screen (nor has libvterm unless asked
// for one): the leave sequence is all there is between the last frame and
// the shell. Its prompt comes in the default colours at the bottom left of
// a cleared screen, not on the blue of the last frame; a terminal with an
// alternate screen is left without that clear, as its own screen returns.
TEST(Device, LinuxConsoleIsLeftClearedWithThePromptAtTheBottomLeft) {
    for (const char* term : {"linux", "xterm-256color"}) {
        TerminalKind kind = detect_terminal([term](const char* name) -> const char* {
            return std::string_view(name) == "TERM" ? term : nullptr;
        });
        kind.ask_colours = false;
        FakeTty tty;
        {
            TerminalDevice device(tty, kind);
            Screen s;
            s.cells.fill(Cell{' ', 0x1F});
            for (int col = 20; col < 60; ++col) s.at(19, col) = Cell{'=', 0x1E};
            s.cursor_visible = true;
            s.cursor_row = 19;
            s.cursor_col = 27;
            device.present(s, {});
        }
        Emulator console(kRows, kCols);  // no alternate screen
        console.feed(tty.written);
        console.feed("$ ");
        if (std::string_view(term) != "linux") {
            EXPECT_EQ(tty.leave.find("\x1b[2J"), std::string::npos);
            continue;
        }
        EXPECT_EQ(console.cursor().row, kRows - 1);
        EXPECT_EQ(console.cursor().col, 2);
        int coloured = 0;
        for (int row = 1; row <= kRows; ++row) {
            for (int col = 1; col <= kCols; ++col) {
                const VTermScreenCell c = console.cell(row, col);
                const bool prompt = row == kRows && col <= 2;
                const char32_t want = prompt ? U"$ "[col - 1] : U' ';
                const char32_t got = c.chars[0] == 0 ? U' ' : c.chars[0];
                if (got != want || !VTERM_COLOR_IS_DEFAULT_FG(&c.fg) || !VTERM_COLOR_IS_DEFAULT_BG(&c.bg)) ++coloured;
            }
        }
        EXPECT_EQ(coloured, 0) << "cells not cleared to the default colours";
        EXPECT_TRUE(console.cursor_visible());
    }
}

}  // namespace
}  // namespace orbitry::devices::terminal

#else

TEST(RendererVsEmulator, NeedsLibvterm) { GTEST_SKIP() << "libvterm-dev is not installed"; }

#endif
