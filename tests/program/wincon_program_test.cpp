// The whole program on the Windows console device over a fake console, and
// on the scripted device with the same keys: the same cells at every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cells.hpp"
#include "console.hpp"
#include "fake_console.hpp"
#include "keymap.hpp"
#include "mainmenu.hpp"
#include "screen_text.hpp"
#include "snap_device.hpp"
#include "tone_worker.hpp"
#include "wincon_device.hpp"

using namespace orbitry;
using namespace orbitry::kit;
using namespace orbitry::devices::script;
using namespace orbitry::devices::wincon;
using namespace orbitry::test;

namespace {

// The program from the main menu through one trip of the XY Distance
// Calculator and out by "Exit", on the Windows console device and on the
// scripted device with the same keys: every screen seen before each key is
// the same, cell for cell.
TEST(WinconParity, TheSameKeysGiveTheSameCellsAsOnTheScriptedDevice) {
    const KeyRecord down = key(0x28), up = key(0x26), enter = key(0x0D, u'\r'), esc = key(0x1B);
    std::vector<KeyRecord> keys = {esc, down, down, down, enter};
    for (const char* answer : {"0", "0", "100", "0", "9", "n"}) {
        for (const char* c = answer; *c != 0; ++c) keys.push_back(text(*c));
        keys.push_back(enter);
    }
    keys.push_back(text(' '));
    keys.push_back(enter);  // "No"
    for (int i = 0; i < 2; ++i) keys.push_back(down);
    keys.push_back(up);
    keys.push_back(down);
    keys.push_back(enter);  // "Exit"

    FakeConsole api;
    // A key a second: each is typed once the program waits for it.
    for (const KeyRecord& k : keys) api.quiet(1000).keys({k});
    ToneWorker tones([](int, int) {});
    WinConDevice device(api, tones);
    Console wincon(device);
    EXPECT_EQ(shell::MAINMENU(wincon), 0);
    EXPECT_TRUE(api.script.empty());

    test::SnapDevice scripted;
    for (const KeyRecord& k : keys) {
        if (auto mapped = map_key(k)) scripted.key(*mapped);
    }
    Console con(scripted);
    EXPECT_EQ(shell::MAINMENU(con), 0);

    ASSERT_EQ(api.seen.size(), scripted.snaps.size());
    for (std::size_t i = 0; i < api.seen.size(); ++i) {
        // The blink phase of the fake's clock at that point does not matter:
        // both phases of a blinking cell are accepted.
        for (int cell = 0; cell < kRows * kCols; ++cell) {
            const Cell& want = scripted.snaps[i].screen.cells[static_cast<std::size_t>(cell)];
            const ConsoleCell got = api.seen[i][static_cast<std::size_t>(cell)];
            const bool same = got == console_cell(want, true) || got == console_cell(want, false);
            ASSERT_TRUE(same) << "screen before key " << i << ", row " << cell / kCols + 1 << ", column "
                              << cell % kCols + 1 << "\n"
                              << test::dump(scripted.snaps[i].screen);
        }
    }
    const bool results_seen = std::any_of(api.seen.begin(), api.seen.end(), [](const std::vector<ConsoleCell>& c) {
        const std::u16string want = u"Time Needed (in Theory)= 1.234568 ";
        for (std::size_t i = 0; i < want.size(); ++i) {
            if (c[5 * 80 + 4 + i].ch != want[i]) return false;
        }
        return true;
    });
    EXPECT_TRUE(results_seen) << "the trip's results were on the screen";
}

}  // namespace
