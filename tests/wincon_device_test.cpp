// The Windows console device over a fake console: what it stores and where,
// blinking by phases of its clock, the too-small notice and the hold, keys
// and mouse records turned into events, Ctrl+C, and the whole program giving
// the same cells as on the scripted device for the same keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "kit/console.hpp"
#include "kit/keys.hpp"
#include "kit/script/scripted_device.hpp"
#include "kit/cp437.hpp"
#include "kit/wincon/cells.hpp"
#include "kit/wincon/keymap.hpp"
#include "kit/wincon/wincon_device.hpp"
#include "shell/mainmenu.hpp"
#include "support/screen_text.hpp"
#include "support/snap_device.hpp"

using namespace orbitry;
using namespace orbitry::kit;
using namespace orbitry::kit::wincon;

namespace {

// A console that plays a script of input steps on an explicit clock and
// keeps what the device stored. When the script is used up the next wait
// throws ScriptEnd, so no test hangs.
class FakeConsole : public ConsoleApi {
public:
    struct Step {
        std::vector<InputRecord> records;
        WindowSize resize{};   // a new window size before the records, if set
        int quiet_ms = 0;      // no input for this long instead of records
    };

    WindowSize window{80, 25};
    WindowSize buffer{80, 25};
    std::vector<ConsoleCell> cells = std::vector<ConsoleCell>(2000);
    int cells_width = 80;
    int writes = 0;
    int cursor_x = 0, cursor_y = 0;
    bool cursor_on = false;
    std::int64_t clock = 0;
    std::int64_t slept = 0;
    int waits = 0;
    std::deque<Step> script;
    // The screen as stored at each wait that found input, in order.
    std::vector<std::vector<ConsoleCell>> seen;

    FakeConsole& keys(std::initializer_list<KeyRecord> ks) {
        for (const KeyRecord& k : ks) {
            InputRecord r;
            r.kind = InputRecord::Kind::key;
            r.key = k;
            script.push_back({{r}, {}, 0});
        }
        return *this;
    }
    FakeConsole& mouse(MouseRecord m) {
        InputRecord r;
        r.kind = InputRecord::Kind::mouse;
        r.mouse = m;
        script.push_back({{r}, {}, 0});
        return *this;
    }
    FakeConsole& resize(int w, int h) {
        InputRecord r;
        r.kind = InputRecord::Kind::resize;
        script.push_back({{r}, {w, h}, 0});
        return *this;
    }
    // Records that arrive all at once, as a paste does; the console hands
    // them out at most 64 a read, as the real one is asked for.
    FakeConsole& burst(std::vector<InputRecord> records) {
        script.push_back({std::move(records), {}, 0});
        return *this;
    }
    FakeConsole& quiet(int ms) {
        script.push_back({{}, {}, ms});
        return *this;
    }
    // ms of quiet, at whose end the window has the size w x h and the
    // console has said nothing about it.
    FakeConsole& quietly_resized(int ms, int w, int h) {
        script.push_back({{}, {w, h}, ms});
        return *this;
    }

    // The character shown at (row, col), 1-based, as a code page 437 code.
    int char_at(int row, int col) const {
        const char32_t ch = cells[static_cast<std::size_t>((row - 1) * cells_width + (col - 1))].ch;
        if (ch == U' ') return ' ';
        auto code = cp437_from_unicode(ch);
        return code ? *code : -1;
    }
    std::string row(int r, int from, int to) const {
        std::string out;
        for (int c = from; c <= to; ++c) out += static_cast<char>(char_at(r, c));
        return out;
    }

    WindowSize window_size() override { return window; }
    bool fit_buffer(WindowSize size) override {
        const bool changed = !(buffer == size);
        buffer = size;
        return changed;
    }
    void write_cells(const std::vector<ConsoleCell>& c, int width, int height) override {
        EXPECT_EQ(c.size(), static_cast<std::size_t>(width * height));
        EXPECT_EQ(width, buffer.width) << "the frame covers the whole buffer";
        EXPECT_EQ(height, buffer.height);
        cells = c;
        cells_width = width;
        ++writes;
    }
    void set_cursor(int x, int y, bool visible) override {
        cursor_x = x;
        cursor_y = y;
        cursor_on = visible;
    }
    bool wait_input(int timeout_ms) override {
        ++waits;
        if (script.empty()) throw ScriptEnd();
        Step& s = script.front();
        if (s.quiet_ms > 0) {
            const int passed = timeout_ms < 0 ? s.quiet_ms : std::min(timeout_ms, s.quiet_ms);
            clock += passed;
            s.quiet_ms -= passed;
            if (s.quiet_ms == 0) {
                if (s.resize.width != 0) window = s.resize;
                script.pop_front();
            }
            return false;
        }
        ++clock;
        if (s.resize.width != 0) window = s.resize;
        seen.push_back(cells);
        return true;
    }
    std::vector<InputRecord> read_input() override {
        if (script.empty() || script.front().quiet_ms > 0) return {};
        std::vector<InputRecord>& waiting = script.front().records;
        const auto n = static_cast<std::ptrdiff_t>(std::min<std::size_t>(waiting.size(), 64));
        std::vector<InputRecord> r(waiting.begin(), waiting.begin() + n);
        waiting.erase(waiting.begin(), waiting.begin() + n);
        if (waiting.empty()) script.pop_front();
        return r;
    }
    void sleep(int ms) override {
        clock += ms;
        slept += ms;
    }
    std::int64_t now_ms() override { return clock; }
    bool has_mouse() override { return true; }
};

KeyRecord key(std::uint16_t vk, char16_t ch = 0, std::uint32_t mods = 0) { return {true, vk, ch, 1, mods}; }
// A typed character with the virtual key a US keyboard gives it (letters
// have the upper-case code; punctuation one of the OEM keys).
KeyRecord text(char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool plain = letter || (c >= '0' && c <= '9') || c == ' ';
    const auto vk = static_cast<std::uint16_t>(letter ? (c & ~0x20) : plain ? c : 0xBE);
    return key(vk, static_cast<char16_t>(c));
}

struct DeviceTest : ::testing::Test {
    FakeConsole api;
    ToneQueue tones{[](int, int) {}};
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
    dev.present(s);
    EXPECT_EQ(api.row(3, 1, 5), "Hello");
    EXPECT_EQ(api.cells[160].attr, 0x1E);
    EXPECT_EQ(api.cells[0].ch, u'\u2554');
    EXPECT_EQ(api.cursor_x, 19);
    EXPECT_EQ(api.cursor_y, 4);
    EXPECT_TRUE(api.cursor_on);
    s.cursor_visible = false;
    dev.present(s);
    EXPECT_FALSE(api.cursor_on);
}

TEST_F(DeviceTest, BlinkingCellsChangeAtEachPhaseAndOnlyWhileThereAreAny) {
    constexpr int kPhase = WinConDevice::kBlinkPhaseMs;
    // (each key takes the fake console 1 ms)
    api.quiet(kPhase - 2).keys({text('a')}).quiet(10).keys({text('b')}).quiet(kPhase).keys({text('c')});
    dev.present(screen_with("ON", 25, 0x9F));
    EXPECT_EQ(api.row(25, 1, 2), "ON");
    EXPECT_EQ(api.cells[24 * 80].attr, 0x1F);
    const int writes = api.writes;
    EXPECT_EQ(dev.poll(30)->key, "a");
    EXPECT_EQ(api.writes, writes) << "nothing drawn within the first phase";
    EXPECT_EQ(dev.poll(30)->key, "b");
    EXPECT_EQ(api.writes, writes + 1);
    EXPECT_EQ(api.row(25, 1, 2), "  ") << "off phase: the characters hidden";
    EXPECT_EQ(dev.poll(30)->key, "c");
    EXPECT_EQ(api.writes, writes + 2);
    EXPECT_EQ(api.row(25, 1, 2), "ON");
}

TEST_F(DeviceTest, AnIdleDeviceSleepsUntilAKeyWakingOnlyToReadTheSize) {
    // 1,400 ms of quiet before a key: the poll's timeout does not end the
    // wait, and without blinking cells the device wakes only for the size.
    api.quiet(1400).keys({text('k')});
    dev.present(screen_with("ON", 25, 0x1F));
    const int writes = api.writes, waits = api.waits;
    auto e = dev.poll(30);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->key, "k");
    EXPECT_EQ(api.writes, writes) << "nothing drawn";
    EXPECT_EQ(api.waits, waits + 4) << "waits of 500, 500 and 400 ms, then the key";

    // A window resized without a word from the console is found at the
    // next size read.
    api.quietly_resized(600, 90, 28);
    e = dev.poll(30);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, InputEvent::Kind::resize);
}

TEST_F(DeviceTest, KeysComeInOrderWithRepeatsAndReleasesIgnored) {
    api.keys({key(0x1B), {false, 0x1B, 0, 1, 0}, key(0x70), {true, 0x41, u'a', 3, 0}});
    dev.present(Screen{});
    std::vector<std::string> got;
    try {
        while (true) {
            if (auto e = dev.poll(30)) got.push_back(e->key);
        }
    } catch (const ScriptEnd&) {
    }
    EXPECT_EQ(got, (std::vector<std::string>{"\x1b", keys::extended(keys::kF1), "a", "a", "a"}));
}

// Every event the device delivers until the script is used up: a key as
// itself, a press as "L", other mouse reports as "m".
std::string events_until_end(WinConDevice& dev) {
    std::string got;
    try {
        while (true) {
            const auto e = dev.poll(30);
            if (e && e->kind == InputEvent::Kind::key) got += e->key;
            if (e && e->kind == InputEvent::Kind::mouse) got += e->mouse.pressed == MouseButton::none ? "m" : "L";
        }
    } catch (const ScriptEnd&) {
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
    dev.present(Screen{});
    std::string got;
    auto e = dev.poll(30);
    ASSERT_TRUE(e);
    got += e->key;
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
        device.present(Screen{});
        const std::int64_t before = console.clock;
        device.pause(200);
        EXPECT_EQ(console.clock - before, 200) << r.what;
        EXPECT_EQ(events_until_end(device), r.want + "1") << r.what;
    }
}

TEST_F(DeviceTest, MouseRecordsBecomeReportsOnTheCellUnderThePointer) {
    api.mouse({22, 13, 0, kMouseMoved}).mouse({22, 13, kLeftButton, 0}).mouse({22, 13, 0, 0});
    dev.present(Screen{});
    auto e = dev.poll(30);
    ASSERT_TRUE(e && e->kind == InputEvent::Kind::mouse);
    EXPECT_EQ(e->mouse.pressed, MouseButton::none);
    e = dev.poll(30);
    ASSERT_TRUE(e && e->kind == InputEvent::Kind::mouse);
    EXPECT_EQ(e->mouse.row, 14);
    EXPECT_EQ(e->mouse.col, 23);
    EXPECT_EQ(e->mouse.pressed, MouseButton::left);
}

TEST_F(DeviceTest, CtrlCEndsTheRunAsAKeyAndEvenWhileHeld) {
    api.keys({key(0x43, 3, kLeftCtrl)});
    dev.present(Screen{});
    EXPECT_THROW(dev.poll(30), Interrupted);

    // During a pause, behind more keys than the buffer holds.
    std::vector<InputRecord> paste = typed('z', 30);
    paste.push_back(key_record(key(0x43, 3, kLeftCtrl)));
    api.burst(paste).quiet(500);
    EXPECT_THROW(dev.pause(200), Interrupted);

    FakeConsole small;
    small.window = {60, 20};
    small.keys({text('x'), key(0x03, 0, kLeftCtrl)});
    WinConDevice held(small, tones);
    EXPECT_THROW(held.present(Screen{}), Interrupted);
}

TEST_F(DeviceTest, ATooSmallWindowShowsTheNoticeAndHoldsUntilItFits) {
    api.window = {70, 20};
    // Keys typed while held are dropped; the first resize is still too small.
    api.keys({text('x')}).resize(75, 24).keys({text('y')}).resize(100, 30).keys({text('z')});
    dev.present(screen_with("Title", 1, 0x13));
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
    auto e = dev.poll(30);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->key, "z") << "the keys typed while held are gone";
}

TEST_F(DeviceTest, AResizeThatStillFitsRedrawsTheWholeWindowAndIsReported) {
    dev.present(screen_with("Title", 1, 0x13));
    api.resize(90, 28);
    auto e = dev.poll(30);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, InputEvent::Kind::resize);
    EXPECT_EQ(api.buffer, (WindowSize{90, 28}));
    EXPECT_EQ(api.cells.size(), 90u * 28u);
    EXPECT_EQ(api.row(1, 1, 5), "Title");
}

TEST_F(DeviceTest, ABufferResizedByTheConsoleIsFittedToTheWindowAgain) {
    dev.present(screen_with("Title", 1, 0x13));
    const int writes = api.writes;
    // The console says nothing: the next wake finds it.
    api.buffer = {80, 150};
    api.keys({text('x')});
    auto e = dev.poll(5);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->key, "x") << "the window kept its size: no resize for the program";
    EXPECT_EQ(api.buffer, (WindowSize{80, 25}));
    EXPECT_EQ(api.writes, writes + 1);
    EXPECT_EQ(api.row(1, 1, 5), "Title");
}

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

    // A key a second: each is typed once the program waits for it.
    FakeConsole api;
    for (const KeyRecord& k : keys) api.quiet(1000).keys({k});
    ToneQueue tones([](int, int) {});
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
