// The Windows console device over a fake console: what it stores and where,
// blinking by phases of its clock, the too-small notice and the hold, keys
// and mouse records turned into events, Ctrl+C.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "keys.hpp"
#include "scripted_device.hpp"
#include "cp437.hpp"
#include "cells.hpp"
#include "event_trail.hpp"
#include "fake_console.hpp"
#include "keymap.hpp"
#include "wincon_device.hpp"
#include "screen_text.hpp"

using namespace orbitry;
using namespace orbitry::kit;
using namespace orbitry::devices::wincon;
using namespace orbitry::test;

namespace {

struct DeviceTest : ::testing::Test {
    FakeConsole api;
    ToneWorker tones{[](int, int) {}};
    WinConDevice dev{api, tones};

    Screen screen_with(const char* s, int row, std::uint8_t attr) {
        Screen scr;
        for (int i = 0; s[i] != 0; ++i) scr.at(row, 1 + i) = {static_cast<std::uint8_t>(s[i]), attr};
        return scr;
    }
};

TEST_F(DeviceTest, PresentStoresTheCellsAndTheCursorWhereTheScreenHasThem) {
    Screen s = screen_with("Hello", 3, 0x1E);
    s.at(1, 1).ch = 201;
    s.cursor_row = 5;
    s.cursor_col = 20;
    s.cursor_visible = true;
    dev.present(s, {});
    EXPECT_EQ(api.row(3, 1, 5), "Hello");
    EXPECT_EQ(api.cells[160].attr, 0x1E);
    EXPECT_EQ(api.cells[0].ch, u'\u2554');
    EXPECT_EQ(api.cursor_x, 19);
    EXPECT_EQ(api.cursor_y, 4);
    EXPECT_TRUE(api.cursor_on);
    s.cursor_visible = false;
    dev.present(s, {});
    EXPECT_FALSE(api.cursor_on);
}

// While the cursor is hidden it rests on the highlighted item; the same cells
// with a new focus (or a refusal heard) are not written again.
TEST_F(DeviceTest, AHiddenCursorRestsOnTheFocusAndANewFocusAloneWritesNoCells) {
    const Screen s = screen_with("Menu", 3, 0x70);
    Description menu;
    menu.focus.kind = Focus::Kind::item;
    menu.focus.place = {14, 23, 14, 50};
    dev.present(s, menu);
    EXPECT_EQ(api.cursor_y + 1, 14);
    EXPECT_EQ(api.cursor_x + 1, 23);
    EXPECT_FALSE(api.cursor_on);
    const int writes = api.writes;
    menu.focus.place = {15, 23, 15, 50};
    menu.heard = {Heard::refused};
    dev.present(s, menu);
    EXPECT_EQ(api.writes, writes);
    EXPECT_EQ(api.cursor_y + 1, 15);
    dev.present(s, {});
    EXPECT_EQ(api.cursor_y + 1, 1) << "no focus: the screen's own cursor";
    EXPECT_EQ(api.cursor_x + 1, 1);
}

// An answer of a question box is a focus too; at a prompt, and whenever the
// cursor shows, the cursor stands where the program has it. (Where it goes
// when the run ends is the session's: win32_run.cpp opens a line below the
// last screen.)
TEST_F(DeviceTest, AnAnswerIsAFocusAndAtAPromptOrShownTheCursorIsTheProgramsOwn) {
    struct Case {
        Focus::Kind focus;
        bool shown;
        int x, y;  // where the console's cursor stands, 0-based
    };
    const Case cases[] = {
        {Focus::Kind::answer, false, 22, 13},
        {Focus::Kind::prompt, false, 4, 24},
        {Focus::Kind::item, true, 4, 24},
    };
    for (const Case& c : cases) {
        Screen s = screen_with("Exit", 14, 0x07);
        s.cursor_row = 25;
        s.cursor_col = 5;
        s.cursor_visible = c.shown;
        Description d;
        d.focus.kind = c.focus;
        d.focus.place = {14, 23, 14, 50};
        dev.present(s, d);
        EXPECT_EQ(api.cursor_x, c.x) << static_cast<int>(c.focus) << (c.shown ? " shown" : " hidden");
        EXPECT_EQ(api.cursor_y, c.y) << static_cast<int>(c.focus) << (c.shown ? " shown" : " hidden");
        EXPECT_EQ(api.cursor_on, c.shown);
    }
}

TEST_F(DeviceTest, BlinkingCellsChangeAtEachPhaseAndOnlyWhileThereAreAny) {
    constexpr int kPhase = WinConDevice::kBlinkPhaseMs;
    // (each key takes the fake console 1 ms)
    api.quiet(kPhase - 2).keys({text('a')}).quiet(10).keys({text('b')}).quiet(kPhase).keys({text('c')});
    dev.present(screen_with("ON", 25, 0x9F), {});
    EXPECT_EQ(api.row(25, 1, 2), "ON");
    EXPECT_EQ(api.cells[24 * 80].attr, 0x1F);
    const int writes = api.writes;
    EXPECT_EQ(dev.next_event(std::nullopt)->key, "a");
    EXPECT_EQ(api.writes, writes) << "nothing drawn within the first phase";
    EXPECT_EQ(dev.next_event(std::nullopt)->key, "b");
    EXPECT_EQ(api.writes, writes + 1);
    EXPECT_EQ(api.row(25, 1, 2), "  ") << "off phase: the characters hidden";
    EXPECT_EQ(dev.next_event(std::nullopt)->key, "c");
    EXPECT_EQ(api.writes, writes + 2);
    EXPECT_EQ(api.row(25, 1, 2), "ON");
}

TEST_F(DeviceTest, AnIdleDeviceSleepsUntilAKeyWakingOnlyToReadTheSize) {
    // 1,400 ms of quiet before a key: a wait without a deadline lasts until
    // it, and without blinking cells the device wakes only for the size.
    api.quiet(1400).keys({text('k')});
    dev.present(screen_with("ON", 25, 0x1F), {});
    const int writes = api.writes, waits = api.waits;
    auto e = dev.next_event(std::nullopt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->key, "k");
    EXPECT_EQ(api.writes, writes) << "nothing drawn";
    EXPECT_EQ(api.waits, waits + 4) << "waits of 500, 500 and 400 ms, then the key";

    // A window resized without a word from the console is found at the
    // next size read.
    api.quietly_resized(600, 90, 28);
    e = dev.next_event(std::nullopt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, InputEvent::Kind::resize);
}

TEST_F(DeviceTest, NextEventHonoursItsDeadline) {
    api.quiet(1400).keys({text('k')});
    dev.present(screen_with("ON", 25, 0x1F), {});
    const std::int64_t start = api.clock;
    const int waits = api.waits;
    EXPECT_FALSE(dev.next_event(start + 700));
    EXPECT_EQ(api.clock, start + 700);
    EXPECT_EQ(api.waits, waits + 2) << "500 ms to read the size, then 200 to the deadline";
    EXPECT_FALSE(dev.next_event(api.clock)) << "a deadline already reached: one look";
    EXPECT_EQ(api.waits, waits + 3);
    EXPECT_EQ(api.clock, start + 700);
    EXPECT_EQ(dev.next_event(std::nullopt)->key, "k");
}

TEST_F(DeviceTest, KeysComeInOrderWithRepeatsAndReleasesIgnored) {
    api.keys({key(0x1B), {false, 0x1B, 0, 1, 0}, key(0x70), {true, 0x41, u'a', 3, 0}});
    dev.present(Screen{}, {});
    std::vector<std::string> got;
    try {
        while (true) {
            if (auto e = dev.next_event(std::nullopt)) got.push_back(e->key);
        }
    } catch (const RunEnded&) {
    }
    EXPECT_EQ(got, (std::vector<std::string>{"\x1b", keys::extended(keys::kF1), "a", "a", "a"}));
}

// Every event the device delivers until the script is used up: a key as
// itself, a press as "L", other mouse reports as "m".
std::string events_until_end(WinConDevice& dev) {
    std::string got;
    try {
        while (true) {
            const InputEvent e = dev.wait_event();
            if (e.kind == InputEvent::Kind::key) got += e.key;
            if (e.kind == InputEvent::Kind::mouse) got += e.mouse.pressed == MouseButton::none ? "m" : "L";
        }
    } catch (const RunEnded&) {
    }
    return got;
}

InputRecord key_record(KeyRecord k) {
    InputRecord r;
    r.kind = InputRecord::Kind::key;
    r.key = k;
    return r;
}
InputRecord mouse_record(MouseRecord m) {
    InputRecord r;
    r.kind = InputRecord::Kind::mouse;
    r.mouse = m;
    return r;
}
// n typed letters as the console reports them: each pressed, then released.
std::vector<InputRecord> typed(char c, int n) {
    std::vector<InputRecord> out;
    for (int i = 0; i < n; ++i) {
        KeyRecord up = text(c);
        up.down = false;
        out.push_back(key_record(text(c)));
        out.push_back(key_record(up));
    }
    return out;
}

TEST_F(DeviceTest, APauseKeepsNoMoreKeysThanAKeyboardBufferHolds) {
    // A held "z" the console reports as one record repeated 20 times, as
    // when the program was busy; the program takes one, then pauses for a
    // tone: 15 stay of the other 19. A key typed after the pause is kept.
    api.keys({{true, 0x5A, u'z', 20, 0}}).quiet(100).keys({key(0x31, u'1')});
    dev.present(Screen{}, {});
    std::string got = dev.wait_event().key;
    const std::int64_t before = api.clock;
    dev.pause(55);
    EXPECT_EQ(api.clock - before, 55);
    got += events_until_end(dev);
    EXPECT_EQ(got, std::string(16, 'z') + "1");
}

// What waits in the console's own queue counts too: the pause reads it as
// it comes, so a paste of 400 letters (or a run of clicks) leaves 15 keys
// and presses behind, however the console hands them out.
TEST_F(DeviceTest, APauseHoldsFifteenOfWhatTheConsoleQueuedMeanwhile) {
    std::vector<InputRecord> clicks;
    for (int i = 0; i < 20; ++i) {
        clicks.push_back(mouse_record({5, 5, kLeftButton, 0}));
        clicks.push_back(mouse_record({5, 5, 0, 0}));
        clicks.push_back(mouse_record({6, 5, 0, kMouseMoved}));
    }
    std::vector<InputRecord> clicks_then_letters = clicks;
    for (const InputRecord& r : typed('z', 20)) clicks_then_letters.push_back(r);
    struct Row {
        const char* what;
        std::vector<InputRecord> during;
        std::string want;
    };
    const Row rows[] = {
        {"a paste of 400 letters", typed('z', 400), std::string(15, 'z')},
        {"clicks, then letters", clicks_then_letters, "LmLmLmLmLmLmLmLmLmLmLmLmLmLmLm"},
    };
    for (const Row& r : rows) {
        FakeConsole console;
        WinConDevice device(console, tones);
        console.burst(r.during).quiet(500).keys({key(0x31, u'1')});
        device.present(Screen{}, {});
        const std::int64_t before = console.clock;
        device.pause(200);
        EXPECT_EQ(console.clock - before, 200) << r.what;
        EXPECT_EQ(events_until_end(device), r.want + "1") << r.what;
    }
}

TEST_F(DeviceTest, AKeyOrAPressBeforeMotionWhilePausedComesFirst) {
    // Read in one go with the key the program takes before it pauses for a
    // tone: a key, then a press, each followed by plain motion.
    const auto rec = [](KeyRecord k) {
        InputRecord r;
        r.kind = InputRecord::Kind::key;
        r.key = k;
        return r;
    };
    const auto mouse = [](int row, int col, std::uint32_t buttons, std::uint32_t flags) {
        InputRecord r;
        r.kind = InputRecord::Kind::mouse;
        r.mouse = {col - 1, row - 1, buttons, flags};
        return r;
    };
    api.script.push_back({{rec(text('a')), rec(text('k')), mouse(5, 10, 0, kMouseMoved), mouse(5, 11, 0, kMouseMoved),
                           mouse(5, 12, 0, kMouseMoved), mouse(6, 20, kLeftButton, 0), mouse(6, 20, 0, 0),
                           mouse(7, 30, 0, kMouseMoved), mouse(7, 31, 0, kMouseMoved)},
                          {},
                          0});
    api.quiet(100);
    dev.present(Screen{}, {});
    EXPECT_EQ(dev.wait_event().key, "a");
    dev.pause(55);
    EventTrail trail;
    try {
        while (true) trail.add(dev.wait_event());
    } catch (const RunEnded&) {
    }
    EXPECT_EQ(trail.seen, (std::vector<std::string>{"key k", "pointer 5,12", "press 6,20", "pointer 7,31"}));
}

TEST_F(DeviceTest, MouseRecordsBecomeReportsOnTheCellUnderThePointer) {
    api.mouse({22, 13, 0, kMouseMoved}).mouse({22, 13, kLeftButton, 0}).mouse({22, 13, 0, 0});
    dev.present(Screen{}, {});
    auto e = dev.next_event(std::nullopt);
    ASSERT_TRUE(e && e->kind == InputEvent::Kind::mouse);
    EXPECT_EQ(e->mouse.pressed, MouseButton::none);
    e = dev.next_event(std::nullopt);
    ASSERT_TRUE(e && e->kind == InputEvent::Kind::mouse);
    EXPECT_EQ(e->mouse.row, 14);
    EXPECT_EQ(e->mouse.col, 23);
    EXPECT_EQ(e->mouse.pressed, MouseButton::left);
}

TEST_F(DeviceTest, CtrlCEndsTheRunAsAKeyAndEvenWhileHeld) {
    api.keys({key(0x43, 3, kLeftCtrl)});
    dev.present(Screen{}, {});
    EXPECT_THROW(dev.next_event(std::nullopt), RunEnded);

    // During a pause, behind more keys than the buffer holds.
    std::vector<InputRecord> paste = typed('z', 30);
    paste.push_back(key_record(key(0x43, 3, kLeftCtrl)));
    api.burst(paste).quiet(500);
    EXPECT_THROW(dev.pause(200), RunEnded);

    FakeConsole small;
    small.window = {60, 20};
    small.keys({text('x'), key(0x03, 0, kLeftCtrl)});
    WinConDevice held(small, tones);
    EXPECT_THROW(held.present(Screen{}, {}), RunEnded);
}

TEST_F(DeviceTest, ATooSmallWindowShowsTheNoticeAndHoldsUntilItFits) {
    api.window = {70, 20};
    // Keys typed while held are dropped; the first resize is still too small.
    api.keys({text('x')}).resize(75, 24).keys({text('y')}).resize(100, 30).keys({text('z')});
    dev.present(screen_with("Title", 1, 0x13), {});
    // present returned: the window fits now, and the buffer follows it.
    EXPECT_EQ(api.buffer, (WindowSize{100, 30}));
    EXPECT_EQ(api.row(1, 1, 5), "Title");
    ASSERT_GE(api.seen.size(), 4u);
    auto notice_at = [](const std::vector<ConsoleCell>& cells, int width, int row) {
        std::string out;
        for (int c = 0; c < width; ++c) out += static_cast<char>(cells[static_cast<std::size_t>((row - 1) * width + c)].ch);
        return out;
    };
    EXPECT_NE(notice_at(api.seen[0], 70, 10).find("Orbitry needs a terminal of 80 x 25, this one is 70 x 20"),
              std::string::npos);
    EXPECT_NE(notice_at(api.seen[2], 75, 12).find("this one is 75 x 24"), std::string::npos);
    auto e = dev.next_event(std::nullopt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->key, "z") << "the keys typed while held are gone";
}

TEST_F(DeviceTest, AResizeThatStillFitsRedrawsTheWholeWindowAndIsReported) {
    dev.present(screen_with("Title", 1, 0x13), {});
    api.resize(90, 28);
    auto e = dev.next_event(std::nullopt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, InputEvent::Kind::resize);
    EXPECT_EQ(api.buffer, (WindowSize{90, 28}));
    EXPECT_EQ(api.cells.size(), 90u * 28u);
    EXPECT_EQ(api.row(1, 1, 5), "Title");
}

TEST_F(DeviceTest, ABufferResizedByTheConsoleIsFittedToTheWindowAgain) {
    dev.present(screen_with("Title", 1, 0x13), {});
    const int writes = api.writes;
    // The console says nothing: the next wake finds it.
    api.buffer = {80, 150};
    api.keys({text('x')});
    auto e = dev.next_event(std::nullopt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->key, "x") << "the window kept its size: no resize for the program";
    EXPECT_EQ(api.buffer, (WindowSize{80, 25}));
    EXPECT_EQ(api.writes, writes + 1);
    EXPECT_EQ(api.row(1, 1, 5), "Title");
}

}  // namespace
