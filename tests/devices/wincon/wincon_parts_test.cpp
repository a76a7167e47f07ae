// The Windows console device's pure parts: key records to PC keys, mouse
// records to reports, screen cells to console cells and the too-small
// notice, the enter/leave list, the tone worker and the exit statuses.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <stdexcept>
#include <string>
#include <vector>

#include "keys.hpp"
#include "blink.hpp"
#include "cells.hpp"
#include "exit_status.hpp"
#include "keymap.hpp"
#include "mouse_map.hpp"
#include "session.hpp"
#include "tone_worker.hpp"

using namespace orbitry::kit;
using namespace orbitry::devices::common;
using namespace orbitry::devices::wincon;

namespace {

// Builds a press: the first field is true for a key going down and the 1 is the repeat count.
// Cases that need a release spell the record out with false instead.
KeyRecord down(std::uint16_t vk, char16_t ch = 0, std::uint32_t mods = 0) { return {true, vk, ch, 1, mods}; }

// Spells a key out as its byte values, so a failed comparison prints readable numbers instead of
// raw control bytes: the letter a becomes "97 ". The absent key gets a text of its own, which no
// list of numbers can equal.
std::string shown(const std::optional<std::string>& k) {
    if (!k) return "(none)";
    std::string out;
    // Going through unsigned char makes code 130 print as 130 even where plain char is signed and
    // would give -126.
    for (unsigned char c : *k) out += std::to_string(c) + " ";
    return out;
}

// Each row pairs one console record with the PC key it must become, nullopt meaning that the
// record gives no key. The rows with both a virtual key and a character settle which of the two
// decides: 0x2E with '.' is Delete, while 0x41 with 'a' is the letter.
TEST(WinconKeys, VirtualKeysFirstThenCharacters) {
    struct Case {
        const char* what;
        KeyRecord key;
        std::optional<std::string> want;
    };
    const std::vector<Case> cases = {
        // Esc comes with no character at all.
        {"Esc", down(0x1B, 0), keys::character(keys::kEsc)},
        {"Enter", down(0x0D, u'\r'), keys::character(keys::kEnter)},
        {"keypad Enter", down(0x0D, u'\n'), keys::character(keys::kEnter)},
        {"Backspace", down(0x08, 8), keys::character(keys::kBackspace)},
        {"Ctrl+Backspace", down(0x08, 127, kLeftCtrl), keys::character(keys::kBackspace)},
        {"Tab", down(0x09, u'\t'), keys::character(keys::kTab)},
        {"Shift+Tab", down(0x09, u'\t', kShift), keys::extended(keys::kShiftTab)},
        {"Up", down(0x26), keys::extended(keys::kUp)},
        {"Down", down(0x28), keys::extended(keys::kDown)},
        {"Left", down(0x25), keys::extended(keys::kLeft)},
        {"Right", down(0x27), keys::extended(keys::kRight)},
        {"Home", down(0x24), keys::extended(keys::kHome)},
        {"End", down(0x23), keys::extended(keys::kEnd)},
        {"PgUp", down(0x21), keys::extended(keys::kPgUp)},
        {"PgDn", down(0x22), keys::extended(keys::kPgDn)},
        {"Insert", down(0x2D), keys::extended(keys::kInsert)},
        {"Delete", down(0x2E), keys::extended(keys::kDelete)},
        // Keypad keys with Num Lock off report the same virtual keys, and
        // a Delete that also types a '.' still is Delete.
        {"keypad Delete", down(0x2E, u'.'), keys::extended(keys::kDelete)},
        {"F1", down(0x70), keys::extended(keys::kF1)},
        {"F10", down(0x79), keys::extended(keys::kF10)},
        {"F11", down(0x7A), keys::extended(keys::kF11)},
        {"F12", down(0x7B), keys::extended(keys::kF12)},
        {"letter", down(0x41, u'a'), keys::character('a')},
        {"shifted letter", down(0x41, u'A', kShift), keys::character('A')},
        {"digit", down(0x35, u'5'), keys::character('5')},
        {"AltGr character", down(0x51, u'@', kRightAlt | kLeftCtrl), keys::character('@')},
        // Code page 437 letters come as their codes; others are no key.
        {"e acute", down(0xDE, u'\u00e9'), keys::character(static_cast<char>(130))},
        {"euro sign", down(0x45, u'\u20ac', kRightAlt | kLeftCtrl), std::nullopt},
        // A glyph of a control code typed as a character is no key.
        {"smiley", down(0, u'\u263a'), std::nullopt},
        {"Ctrl+A", down(0x41, 1, kLeftCtrl), std::nullopt},
        {"lone Shift", down(0x10), std::nullopt},
        {"release of a letter", {false, 0x41, u'a', 1, 0}, std::nullopt},
        // Alt and a keypad number: the character comes with Alt's release.
        {"Alt+130", {false, 0x12, u'\u00e9', 1, 0}, keys::character(static_cast<char>(130))},
        // An unknown key (as wine reports some it cannot decode).
        {"unknown", down(0, 0), std::nullopt},
    };
    // The row's label goes into the message, and EXPECT rather than ASSERT lets the remaining rows
    // run after a failure.
    for (const Case& c : cases) EXPECT_EQ(shown(map_key(c.key)), shown(c.want)) << c.what;
}

// The same record goes to both functions: is_interrupt must claim it and map_key must give
// nothing, so one Ctrl+C cannot arrive both as an interrupt and as a key.
TEST(WinconKeys, CtrlCAndCtrlBreakAreInterruptsNotKeys) {
    // Either Ctrl key counts, and so does C with Ctrl whether its character is 3 or missing.
    // Virtual key 0x03 is the one a console reports for Ctrl+Break.
    const std::vector<KeyRecord> interrupts = {down(0x43, 3, kLeftCtrl), down(0x43, 3, kRightCtrl),
                                               down(0x03, 0, kLeftCtrl), down(0x43, 0, kLeftCtrl)};
    for (const KeyRecord& k : interrupts) {
        EXPECT_TRUE(is_interrupt(k));
        EXPECT_EQ(map_key(k), std::nullopt);
    }
    EXPECT_FALSE(is_interrupt(down(0x43, u'c')));
    // The release carries the same key, character and modifier as the press. Only the down flag
    // tells them apart, and without that test one Ctrl+C would count twice.
    EXPECT_FALSE(is_interrupt({false, 0x43, 3, 1, kLeftCtrl}));
    EXPECT_FALSE(is_interrupt(down(0x43, u'\u00a9', kLeftCtrl | kRightAlt)));  // AltGr+C
}

// The tracker remembers the buttons from one record to the next, so the calls below form one
// sequence, and moving or dropping one changes what the later ones report.
TEST(WinconMouse, PressesAreButtonsNewlyDownAndDoubleClicksCount) {
    MouseTracker t;
    // The button word says which buttons are held at the time of the record, not which one
    // changed. A press therefore has to be found by comparison with the record before.
    auto take = [&t](int x, int y, std::uint32_t buttons, std::uint32_t flags) { return t.take({x, y, buttons, flags}); };
    // Console positions count from 0 and reports from 1, so x 22, y 13 becomes column 23, row 14.
    MouseReport r = take(22, 13, 0, kMouseMoved);
    EXPECT_EQ(r.row, 14);
    EXPECT_EQ(r.col, 23);
    EXPECT_EQ(r.pressed, MouseButton::none);
    EXPECT_EQ(take(22, 13, kLeftButton, 0).pressed, MouseButton::left);
    EXPECT_EQ(take(23, 13, kLeftButton, kMouseMoved).pressed, MouseButton::none) << "a drag is no press";
    EXPECT_EQ(take(23, 13, 0, 0).pressed, MouseButton::none) << "a release is no press";
    // The second click of a quick pair comes as a double click record.
    EXPECT_EQ(take(23, 13, kLeftButton, kDoubleClick).pressed, MouseButton::left);
    // Left is already held from the record before, so comparing alone would find nothing new. The
    // double click flag has to count as a press by itself.
    EXPECT_EQ(take(23, 13, kLeftButton, kDoubleClick).pressed, MouseButton::left) << "held, yet reported as a new press";
    // Lets go of left, so that right is the only button down in the next record.
    take(23, 13, 0, 0);
    EXPECT_EQ(take(0, 0, kRightButton, 0).pressed, MouseButton::right);
    take(0, 0, 0, 0);
    // The wheel's turn rides in the high word of the button word.
    r = take(79, 24, 0xFF880000u | kLeftButton, kWheeled);
    // The wheel record has the left bit set although no button was held before it. It must neither
    // count as a press nor be remembered, or the real left press that follows would look like a
    // button already down.
    EXPECT_EQ(r.pressed, MouseButton::none);
    EXPECT_EQ(r.row, 25);
    EXPECT_EQ(r.col, 80);
    EXPECT_EQ(take(79, 24, kLeftButton, 0).pressed, MouseButton::left) << "the wheel record changed no button";
}

// The second argument is the blink phase: true while blinking characters are shown, false while
// they are hidden. The attribute that comes out has bit 7 cleared in both phases.
TEST(WinconCells, GlyphsAsUnicodeAndTheBlinkBitNeverReachesTheConsole) {
    EXPECT_EQ(console_cell({201, 0x1F}, true), (ConsoleCell{u'\u2554', 0x1F}));
    EXPECT_EQ(console_cell({15, 0x1E}, true), (ConsoleCell{u'\u263c', 0x1E}));
    EXPECT_EQ(console_cell({'A', 0x70}, true), (ConsoleCell{u'A', 0x70}));
    // Code 0 has no glyph and becomes a space, so no null character goes to the console.
    EXPECT_EQ(console_cell({0, 0x07}, true), (ConsoleCell{u' ', 0x07}));
    // Blinking bright white on blue: in the console bit 7 would make the
    // background bright, so it goes and the device blinks the character.
    EXPECT_EQ(console_cell({15, 0x9F}, true), (ConsoleCell{u'\u263c', 0x1F}));
    // In the hidden phase only the character goes. 0x9F without bit 7 is 0x1F, so the blue
    // background stays and the cell does not flash to black.
    EXPECT_EQ(console_cell({15, 0x9F}, false), (ConsoleCell{u' ', 0x1F}));
    EXPECT_EQ(console_cell({'A', 0x1F}, false), (ConsoleCell{u'A', 0x1F})) << "only blinking cells blink";
}

// A window of 100 x 30 needs 3000 cells, stored row by row, so the cell at a 1-based row and
// column is at (row - 1) * 100 + column - 1.
TEST(WinconCells, FrameSitsAtTheTopLeftOfALargerWindow) {
    Screen s;
    s.at(1, 1) = {'a', 0x13};
    s.at(25, 80) = {'z', 0x13};
    const std::vector<ConsoleCell> f = frame_cells(s, 100, 30, true);
    ASSERT_EQ(f.size(), 3000u);
    EXPECT_EQ(f[0], (ConsoleCell{u'a', 0x13}));
    // Row 25, column 80 is the last cell of the screen, at 24 * 100 + 79 = 2479. The next index,
    // 2480, is already outside it and must be blank in attribute 0x07, as is the window's last
    // cell, 2999.
    EXPECT_EQ(f[24 * 100 + 79], (ConsoleCell{u'z', 0x13}));
    EXPECT_EQ(f[24 * 100 + 80], (ConsoleCell{u' ', 0x07}));
    EXPECT_EQ(f[29 * 100 + 99], (ConsoleCell{u' ', 0x07}));
    // Attribute 0x13 has bit 7 clear and 0x9F has it set, so one changed cell is enough to turn
    // the answer.
    EXPECT_FALSE(has_blink(s));
    s.at(25, 3).attr = 0x9F;
    EXPECT_TRUE(has_blink(s));
}

// Reads one row, counted from 1, back as text. The cast to char keeps only plain ASCII intact,
// which is enough for the notices, and the row must lie within the cells because the index is not
// checked.
std::string notice_row(const std::vector<ConsoleCell>& cells, int width, int row) {
    std::string out;
    for (int c = 0; c < width; ++c) out += static_cast<char>(cells[static_cast<std::size_t>((row - 1) * width + c)].ch);
    return out;
}

TEST(WinconCells, TooSmallNoticeIsTheTerminalEditionsTextCentred) {
    const std::vector<ConsoleCell> n = notice_cells(79, 24);
    ASSERT_EQ(n.size(), 79u * 24u);
    const std::string text = "Orbitry needs a terminal of 80 x 25, this one is 79 x 24";
    const std::string row = notice_row(n, 79, 12);
    // The text has 56 characters, which leaves 23 of the 79 columns. The odd one goes to the
    // right: 11 spaces before and 12 after. Row 12 is the upper of the two middle rows of 24.
    EXPECT_EQ(row, std::string(11, ' ') + text + std::string(12, ' '));
    for (int r = 1; r <= 24; ++r) {
        if (r == 12) continue;
        EXPECT_EQ(notice_row(n, 79, r), std::string(79, ' ')) << "row " << r;
    }
    // Narrower windows get the shorter forms.
    EXPECT_EQ(notice_row(notice_cells(30, 5), 30, 3), "  Need 80 x 25, have 30 x 5   ");
    // Five characters in ten columns leave five: two before and three after.
    EXPECT_EQ(notice_row(notice_cells(10, 1), 10, 1), "  80x25   ");
    // Four columns cannot hold even the five characters of the shortest form, so the row stays
    // blank instead of showing part of it.
    EXPECT_EQ(notice_row(notice_cells(4, 1), 4, 1), "    ");
}

// All steps write to one log, so its order shows both which actions ran and when. Each session
// lives in a block of its own, and the log is read after the block so that it includes whatever
// the destructor did.
TEST(WinconSession, LeavesInReverseOrderOnceAndUndoesAPartialEnter) {
    std::vector<std::string> log;
    // The name and the flag are captured by value because the actions run after this call has
    // returned. The log is shared by reference and has to outlive the sessions.
    auto step = [&log](std::string name, bool fails = false) {
        return Step{name,
                    [&log, name, fails] {
                        // Throws before logging, so a step that fails leaves no "enter" line.
                        if (fails) throw std::runtime_error("cannot " + name);
                        log.push_back("enter " + name);
                    },
                    [&log, name] { log.push_back("leave " + name); }};
    };
    {
        Session s({step("handler"), step("title"), step("mode"), step("buffer")});
        s.enter();
        EXPECT_EQ(s.entered(), (std::vector<std::string>{"handler", "title", "mode", "buffer"}));
        s.leave();
        // A second leave must add nothing: the expected log holds each "leave" line once, although
        // the destructor runs after this as well.
        s.leave();
        EXPECT_TRUE(s.entered().empty());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"enter handler", "enter title", "enter mode", "enter buffer",
                                             "leave buffer", "leave mode", "leave title", "leave handler"}));
    log.clear();
    {
        // The third step fails. The two entered before it are undone in reverse, its own leave
        // action does not run, since it never took effect, and the fourth step is not tried.
        Session s({step("handler"), step("title"), step("mode", true), step("buffer")});
        EXPECT_THROW(s.enter(), std::runtime_error);
        EXPECT_TRUE(s.entered().empty());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"enter handler", "enter title", "leave title", "leave handler"}));
    log.clear();
    {
        // Nothing calls leave here, so the "leave" lines can come only from the destructor.
        Session s({step("handler"), step("title")});
        s.enter();
    }
    EXPECT_EQ(log.back(), "leave handler") << "the destructor gives everything back";
}

TEST(WinconTones, QueuedOneAfterAnotherWhileTheCallerGoesOn) {
    // Declared outside the block so that they outlive the worker, whose thread writes to them
    // through the callback.
    std::mutex m;
    std::vector<std::pair<int, int>> played;
    std::thread::id worker;
    {
        ToneWorker q([&](int hz, int ms) {
            std::lock_guard lock(m);
            played.emplace_back(hz, ms);
            worker = std::this_thread::get_id();
        });
        q.play(1000, 55);
        q.play(1500, 110);
        q.play(0, 0);  // no length: nothing to sound
        q.play(500, 55);
        // The checks need all the queued tones to have been played, so the test waits for the
        // queue to empty before the block destroys it.
        q.wait_idle();
    }
    // Three entries for four calls: the tone of length 0 never reaches the callback, and the rest
    // keep the order of the calls.
    EXPECT_EQ(played, (std::vector<std::pair<int, int>>{{1000, 55}, {1500, 110}, {500, 55}}));
    EXPECT_NE(worker, std::this_thread::get_id());
}

// The argument is the number of the Windows control event. The result is 128 plus the signal's
// number, as shells report it: SIGHUP 1 gives 129, SIGINT 2 gives 130 and SIGTERM 15 gives 143.
TEST(WinconExit, StatusesFollowTheTerminalEditionsSignals) {
    EXPECT_EQ(control_status(0), 130);  // Ctrl+C: SIGINT
    EXPECT_EQ(control_status(1), 130);  // Ctrl+Break
    EXPECT_EQ(control_status(2), 129);  // window closed: SIGHUP
    EXPECT_EQ(control_status(5), 143);  // logoff: SIGTERM
    EXPECT_EQ(control_status(6), 143);  // shutdown
}

}  // namespace
