// The diff writer against a real terminal emulator (libvterm): random runs
// of cell changes, rendered frame by frame and fed to the emulator, must
// leave exactly the cell screen on it: characters, colours, blink and the
// cursor, in an 80 x 25 terminal and in a larger one.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "kit/screen.hpp"
#include "kit/terminal/cp437.hpp"
#include "kit/terminal/frame_writer.hpp"

#if ORBITRY_HAVE_VTERM
#include <vterm.h>

namespace orbitry::kit {
namespace {

// A libvterm terminal that remembers whether the cursor is shown.
class Emulator {
public:
    // vterm_new takes rows before columns. The screen layer obtained below belongs to vt_, so the
    // destructor frees vt_ alone.
    Emulator(int rows, int cols) : rows_(rows), cols_(cols), vt_(vterm_new(rows, cols)) {
        // Glyphs outside ASCII arrive as several bytes; without UTF-8 mode each byte would be
        // taken as a character of its own.
        vterm_set_utf8(vt_, 1);
        screen_ = vterm_obtain_screen(vt_);
        // The lambda captures nothing so that it converts to the plain function pointer the C
        // library wants; the object comes back through user.
        callbacks_.settermprop = [](VTermProp prop, VTermValue* val, void* user) {
            if (prop == VTERM_PROP_CURSORVISIBLE) static_cast<Emulator*>(user)->cursor_visible_ = val->boolean != 0;
            return 1;
        };
        // libvterm keeps both pointers, so the callback table is a member and copying is deleted.
        // Registering before the reset lets properties set by the reset reach cursor_visible_ too.
        vterm_screen_set_callbacks(screen_, &callbacks_, this);
        vterm_screen_reset(screen_, 1);
    }
    ~Emulator() { vterm_free(vt_); }
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    void feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

    // Takes 1-based positions, as Screen does, and converts them to libvterm's 0-based ones;
    // cursor() returns its position unconverted.
    VTermScreenCell cell(int row, int col) const {
        VTermScreenCell c{};
        vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &c);
        return c;
    }
    VTermPos cursor() const {
        VTermPos p{};
        vterm_state_get_cursorpos(vterm_obtain_state(vt_), &p);
        return p;
    }
    bool cursor_visible() const { return cursor_visible_; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }

private:
    int rows_, cols_;
    VTerm* vt_;
    VTermScreen* screen_ = nullptr;
    VTermScreenCallbacks callbacks_{};
    bool cursor_visible_ = true;
};

// A colour that is not a palette index becomes -1, which equals no expected index, so such a cell
// counts as wrong.
int colour_index(const VTermColor& c) { return VTERM_COLOR_IS_INDEXED(&c) ? c.indexed.idx : -1; }

// What a cell of the screen must look like on the emulator; with software
// blink the cell is drawn by phase and the terminal itself never blinks.
struct Expected {
    char32_t glyph;
    int fg;
    int bg;
    bool blink;
};

// Splits the attribute byte: 0x9E gives foreground 14, background 1 and blink. The bright bit is
// taken off before ansi_colour and added back after, so 14 becomes 8 + ansi_colour(6).
Expected expected(const Cell& c, bool software_blink, bool blink_on) {
    const int fg = c.attr & 15;
    Expected e{cp437_glyph(c.ch), fg < 8 ? ansi_colour(fg) : 8 + ansi_colour(fg - 8), ansi_colour((c.attr >> 4) & 7),
               (c.attr & 0x80) != 0};
    // In the hidden phase only the glyph turns blank; both colours are still compared.
    if (software_blink && e.blink) {
        e.blink = false;
        if (!blink_on) e.glyph = U' ';
    }
    return e;
}

// Compares every cell and the cursor; outside the 80 x 25 cells the
// emulator must stay blank.
void expect_matches(const Emulator& em, const Screen& s, bool software_blink, bool blink_on, int step) {
    // Counts stray and mismatched cells together, so one call reports at most five of them and a
    // broken frame does not flood the log.
    int wrong = 0;
    for (int row = 1; row <= em.rows(); ++row) {
        for (int col = 1; col <= em.cols(); ++col) {
            const VTermScreenCell got = em.cell(row, col);
            // libvterm gives 0 for a cell that holds no character, which looks the same as a
            // space.
            const char32_t ch = got.chars[0] == 0 ? U' ' : got.chars[0];
            // Must come before s.at, which has no cells out here. Only the character is checked in
            // this margin, not its colours.
            if (row > kRows || col > kCols) {
                if (ch != U' ' && wrong++ < 5) ADD_FAILURE() << "step " << step << ": stray cell at " << row << "," << col;
                continue;
            }
            const Expected e = expected(s.at(row, col), software_blink, blink_on);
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
    // A hidden cursor may be left anywhere, so its position counts only while it is shown.
    if (s.cursor_visible) {
        EXPECT_EQ(em.cursor().row, s.cursor_row - 1) << "step " << step;
        EXPECT_EQ(em.cursor().col, s.cursor_col - 1) << "step " << step;
    }
}

// One random change of the kinds the program makes: single cells, runs of
// text in one attribute (printing, the direct text writer), filled boxes
// (windows, shadows), whole-screen clears, attribute-only changes (a moving
// highlight) and cursor moves.
void change(Screen& s, std::mt19937& rng) {
    // Both ends are included, so pick(1, kRows) can reach the last row.
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto byte = [&] { return static_cast<std::uint8_t>(pick(0, 255)); };
    // Ten equal draws give the weights: cases sharing a body come up twice as often, and 8 and 9
    // fall to the cursor move.
    switch (pick(0, 9)) {
        case 0: case 1: s.at(pick(1, kRows), pick(1, kCols)) = Cell{byte(), byte()}; break;
        case 2: case 3: {
            const int row = pick(1, kRows);
            const std::uint8_t attr = byte();
            // The run is cut at the right edge and does not wrap: from column 75 with n = 30 it
            // writes six cells.
            for (int col = pick(1, kCols), n = pick(1, 30); col <= kCols && n > 0; ++col, --n)
                s.at(row, col) = Cell{static_cast<std::uint8_t>(pick(32, 126)), attr};
            break;
        }
        case 4: {
            // Drawing bottom from top and right from left keeps the box at one cell or more.
            const int top = pick(1, kRows), left = pick(1, kCols);
            const int bottom = pick(top, kRows), right = pick(left, kCols);
            const Cell fill{byte(), byte()};
            for (int r = top; r <= bottom; ++r)
                for (int c = left; c <= right; ++c) s.at(r, c) = fill;
            break;
        }
        // The extra draw makes a clear happen about once in 40 changes, so content has time to
        // build up between clears.
        case 5: if (pick(0, 3) == 0) s.cells.fill(Cell{' ', byte()}); break;
        case 6: {
            const int row = pick(1, kRows);
            const std::uint8_t attr = byte();
            for (int c = pick(1, 40), n = pick(1, 40); n > 0 && c <= kCols; ++c, --n) s.at(row, c).attr = attr;
            break;
        }
        case 7: s.cursor_visible = !s.cursor_visible; break;
        default: s.cursor_row = pick(1, kRows); s.cursor_col = pick(1, kCols); break;
    }
}

struct Setting {
    int rows, cols;
    bool software_blink;
};

class RendererVsEmulator : public ::testing::TestWithParam<Setting> {};

// Each seed starts with a new emulator, writer and screen, which must stay in step from then on:
// the writer sends differences, so an error in one frame can persist into later ones.
TEST_P(RendererVsEmulator, RandomChangesReproduceTheCellScreen) {
    const Setting setting = GetParam();
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        Emulator em(setting.rows, setting.cols);
        FrameWriter writer(setting.software_blink);
        Screen s;
        for (int step = 0; step < 150; ++step) {
            // Zero changes is a wanted case: the frame may then differ from the last by its blink
            // phase alone.
            const int changes = std::uniform_int_distribution<int>(0, 6)(rng);
            for (int i = 0; i < changes; ++i) change(s, rng);
            // Two steps on, one off: steps 0 and 1 show blinking cells, step 2 hides them.
            const bool blink_on = step % 3 != 2;
            em.feed(writer.frame(s, blink_on));
            expect_matches(em, s, setting.software_blink, blink_on, step);
            // Leaves the whole test at the first bad frame, as later frames would mostly repeat
            // it; the seed and step in the message reproduce it.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// The terminals larger than 80 x 25 exercise the stray cell check; 81 columns leave a single spare
// one beside the right edge.
INSTANTIATE_TEST_SUITE_P(Terminals, RendererVsEmulator,
                         ::testing::Values(Setting{25, 80, false}, Setting{30, 100, false},
                                           Setting{25, 80, true}, Setting{27, 81, true}),
                         [](const ::testing::TestParamInfo<Setting>& info) {
                             // Names put columns first, unlike Setting, as in "100x30". They must
                             // be unique and hold only characters GoogleTest accepts.
                             const Setting& s = info.param;
                             return std::to_string(s.cols) + "x" + std::to_string(s.rows) +
                                    (s.software_blink ? "SoftwareBlink" : "");
                         });

TEST(Renderer, NothingChangedWritesNothing) {
    FrameWriter writer;
    Screen s;
    // The first frame has output even for an untouched Screen, because the writer cannot know what
    // the terminal shows.
    EXPECT_FALSE(writer.frame(s).empty());
    EXPECT_TRUE(writer.frame(s).empty());
    s.at(3, 4).ch = 'x';
    EXPECT_FALSE(writer.frame(s).empty());
    EXPECT_TRUE(writer.frame(s).empty());
}

TEST(Renderer, FrameIsOneSynchronizedUpdate) {
    FrameWriter writer;
    Screen s;
    s.at(1, 1).ch = 'a';
    const std::string bytes = writer.frame(s);
    // Searching backwards from position 0 can match only at the very start. Each bracket is 8
    // bytes long, hence the substr below.
    EXPECT_EQ(bytes.rfind("\x1b[?2026h", 0), 0u);
    EXPECT_EQ(bytes.substr(bytes.size() - 8), "\x1b[?2026l");
}

TEST(Renderer, RepaintAfterInvalidateOverwritesWhateverTheTerminalShows) {
    Emulator em(kRows, kCols);
    FrameWriter writer;
    Screen s;
    s.cells.fill(Cell{'.', 0x1F});
    // The bottom right cell is where a terminal could wrap or scroll, and this one also differs
    // from the rest in colour and blink.
    s.at(25, 80) = Cell{205, 0x9E};
    em.feed(writer.frame(s));
    // Besides the stray text this leaves the pen red and the cursor moved, so the repaint cannot
    // rely on either.
    em.feed("\x1b[0m\x1b[5;5Hgarbage\x1b[31mmore\x1b[12;1Hstuff");  // someone else wrote
    // Without this the writer would compare with its own last frame, find nothing changed and
    // leave the stray text standing.
    writer.invalidate();
    em.feed(writer.frame(s));
    expect_matches(em, s, false, true, 0);
}

TEST(Renderer, OneChangedCellCostsLittle) {
    FrameWriter writer;
    Screen s;
    // Takes the full first paint out of the measurement.
    writer.frame(s);
    // Row 12, column 40 needs the 8-byte position ESC[12;40H, which uses up that part of the limit
    // and leaves no room for a colour change.
    s.at(12, 40).ch = 'x';
    // Synchronized-update brackets (16 bytes), a cursor position and the character.
    EXPECT_LE(writer.frame(s).size(), 16u + 8u + 1u);
}

}  // namespace
}  // namespace orbitry::kit

#else

// Stands in for all the tests above, including those that use no emulator, so the run reports a
// skip instead of silently having none.
TEST(RendererVsEmulator, NeedsLibvterm) { GTEST_SKIP() << "libvterm-dev is not installed"; }

#endif
