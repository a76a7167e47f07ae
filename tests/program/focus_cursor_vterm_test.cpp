// Where the cursor stands while the program waits, on the terminal device
// (its bytes read back by libvterm) over a fake terminal and on the Windows
// console device over a fake console: on the first cell of the highlighted
// item of the main menu or a pick list, and of the highlighted answer of the
// question box, hidden; at a prompt, shown where typing goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console.hpp"
#include "fake_console.hpp"
#include "fake_tty.hpp"
#include "mainmenu.hpp"
#include "terminal_device.hpp"
#include "terminal_kind.hpp"
#include "tone_worker.hpp"
#include "wincon_device.hpp"

#if ORBITRY_HAVE_VTERM
#include "vterm_emulator.hpp"
#endif

using namespace orbitry;
using namespace orbitry::kit;
namespace wincon = orbitry::devices::wincon;
using orbitry::devices::terminal::FakeTty;
using orbitry::devices::terminal::TerminalDevice;
using orbitry::devices::terminal::TerminalKind;
using orbitry::devices::terminal::detect_terminal;

namespace {

// The keys of a case, one a character; 'D' is Down and 'R' Right.
struct Case {
    const char* what;
    const char* keys;
    int row, col;
    bool shown;
};
// The tax utility up to the government list: Down, Enter, then the figures.
#define TAX_FIGURES "D\r10\r1000\r0\r"
const Case kCases[] = {
    {"main menu", "", 14, 23, false},
    {"main menu after Down", "D", 15, 23, false},
    {"tax rate prompt", "D\r", 5, 39, true},
    {"tax rate prompt, typed", "D\r12", 5, 41, true},
    {"government list", TAX_FIGURES, 5, 12, false},
    {"government list after Down", TAX_FIGURES "D", 6, 12, false},
    {"race list", TAX_FIGURES "\r", 10, 25, false},
    {"question box on No", TAX_FIGURES "\r\r ", 10, 48, false},
    {"question box on Yes", TAX_FIGURES "\r\r R", 10, 64, false},
};
#undef TAX_FIGURES

std::vector<wincon::KeyRecord> console_keys(const char* keys) {
    std::vector<wincon::KeyRecord> out;
    for (const char* k = keys; *k != 0; ++k) {
        if (*k == 'D') out.push_back(test::key(0x28));
        else if (*k == 'R') out.push_back(test::key(0x27));
        else if (*k == '\r') out.push_back(test::key(0x0D, u'\r'));
        else out.push_back(test::text(*k));
    }
    return out;
}

TEST(FocusCursor, WindowsConsoleFollowsTheFocus) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        test::FakeConsole api;
        // A key a second: each is typed once the program waits for it.
        for (const wincon::KeyRecord& k : console_keys(c.keys)) api.quiet(1000).keys({k});
        api.quiet(1000);  // the last screen drawn in full
        wincon::ToneWorker tones([](int, int) {});
        wincon::WinConDevice device(api, tones);
        Console con(device);
        EXPECT_THROW(shell::MAINMENU(con), RunEnded);
        EXPECT_EQ(api.cursor_y + 1, c.row);
        EXPECT_EQ(api.cursor_x + 1, c.col);
        EXPECT_EQ(api.cursor_on, c.shown);
    }
}

#if ORBITRY_HAVE_VTERM

std::string terminal_bytes(const char* keys) {
    std::string out;
    for (const char* k = keys; *k != 0; ++k) {
        if (*k == 'D') out += "\x1b[B";
        else if (*k == 'R') out += "\x1b[C";
        else out += *k;
    }
    return out;
}

TEST(FocusCursor, TerminalFollowsTheFocus) {
    TerminalKind kind = detect_terminal([](const char* name) -> const char* {
        return std::string_view(name) == "TERM" ? "xterm-256color" : nullptr;
    });
    kind.ask_colours = false;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FakeTty tty;
        std::int64_t at = 1000;
        // A key a second: each arrives once the program waits for it (an
        // escape sequence whole).
        const std::string bytes = terminal_bytes(c.keys);
        for (std::size_t i = 0; i < bytes.size(); at += 1000) {
            const std::size_t n = bytes[i] == '\x1b' ? 3 : 1;
            tty.arrive(at, bytes.substr(i, n));
            i += n;
        }
        std::string written;
        {
            TerminalDevice device(tty, kind);
            Console con(device);
            EXPECT_THROW(shell::MAINMENU(con), FakeTty::Asleep);
            written = tty.written;
        }
        test::Emulator terminal(kRows, kCols);
        terminal.feed(written);
        EXPECT_EQ(terminal.cursor().row + 1, c.row);
        EXPECT_EQ(terminal.cursor().col + 1, c.col);
        EXPECT_EQ(terminal.cursor_visible(), c.shown);
    }
}

#else

TEST(FocusCursor, TerminalNeedsLibvterm) { GTEST_SKIP() << "libvterm-dev is not installed"; }

#endif

}  // namespace
