// The terminal device over a fake terminal: when it wakes and when it
// sleeps, the Esc timeout as it delivers it, keys held while the program
// pauses, stalled and failing output, resizes, and the modes it switches on
// all switched off again.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "keys.hpp"
#include "terminal_device.hpp"
#include "terminal_kind.hpp"
#include "terminal_query.hpp"
#include "event_trail.hpp"
#include "fake_tty.hpp"

namespace orbitry::devices::terminal {

using namespace kit;
using namespace common;

namespace {

using Env = std::map<std::string, std::string>;

TerminalKind kind_of(const Env& env) {
    return detect_terminal([&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
}

// A terminal whose colours its environment decides, so nothing waits at
// start (as with COLORTERM, but in the terminal's own 16 colours).
TerminalKind decided(TerminalKind kind) {
    kind.ask_colours = false;
    return kind;
}

const TerminalKind kXterm = decided(kind_of({{"TERM", "xterm-256color"}}));

// A screen like the main menu's: blue, a line of text, a framed box.
Screen menu_screen() {
    Screen s;
    s.cells.fill(Cell{' ', 0x13});
    const std::string text = "Make a selection Please ...";
    for (std::size_t i = 0; i < text.size(); ++i) s.at(12, 23 + static_cast<int>(i)) = Cell{static_cast<std::uint8_t>(text[i]), 0x70};
    for (int c = 22; c <= 51; ++c) s.at(11, c) = s.at(20, c) = Cell{205, 0x1F};
    return s;
}

// The bytes of s drawn in full on an 80 x 25 xterm, by a writer of its own.
std::string repaint(const Screen& s) {
    FrameWriter writer(FrameStyle{false, true});
    writer.set_terminal_size(80, 25);
    return writer.frame(s);
}

// Every event the device delivers until it would sleep for good, as text:
// a character, or "ext" and the scan code.
std::vector<std::string> keys_until_asleep(TerminalDevice& device) {
    std::vector<std::string> out;
    try {
        while (true) {
            const auto e = device.next_event(std::nullopt);
            if (!e || e->kind != InputEvent::Kind::key) continue;
            out.push_back(e->key.size() == 2 ? "ext" + std::to_string(static_cast<int>(e->key[1])) : e->key);
        }
    } catch (const FakeTty::Asleep&) {
    }
    return out;
}

TEST(TerminalDevice, WaitingForAKeyWakesForNothingElse) {
    FakeTty tty;
    TerminalDevice device(tty, kXterm);
    device.present(menu_screen(), {});
    tty.waits.clear();
    EXPECT_THROW(device.next_event(std::nullopt), FakeTty::Asleep);
    ASSERT_EQ(tty.waits.size(), 1u);
    EXPECT_TRUE(tty.waits[0].input);
    EXPECT_EQ(tty.waits[0].timeout_ms, -1);

    // A key at any time is delivered when it comes, after one wait.
    tty.arrive(123456, "q");
    tty.waits.clear();
    EXPECT_EQ(keys_until_asleep(device), std::vector<std::string>{"q"});
    EXPECT_EQ(tty.waits.front().timeout_ms, -1);
}

// A deadline ends the wait with nothing, on the device's clock; one already
// reached looks once at what has arrived, without sleeping.
TEST(TerminalDevice, NextEventHonoursItsDeadline) {
    FakeTty tty;
    TerminalDevice device(tty, kXterm);
    device.present(menu_screen(), {});
    tty.arrive(500, "q");
    tty.waits.clear();
    EXPECT_FALSE(device.next_event(100));
    EXPECT_EQ(tty.clock, 100);
    EXPECT_FALSE(device.next_event(tty.clock));
    EXPECT_EQ(tty.clock, 100);
    ASSERT_EQ(tty.waits.size(), 2u);
    EXPECT_EQ(tty.waits[0].timeout_ms, 100);
    EXPECT_EQ(tty.waits[1].timeout_ms, 0);
    tty.arrive(100, "w");
    EXPECT_EQ(device.next_event(tty.clock)->key, "w") << "what has arrived is found by a look";
    EXPECT_EQ(device.next_event(1000)->key, "q");
    EXPECT_EQ(tty.clock, 500);
}

// The delay a lone Esc waits, from ESCDELAY or 25 ms, measured on the
// device's own clock; a sequence completed within the delay is its key.
TEST(TerminalDevice, EscTimeoutAsDelivered) {
    struct Row {
        const char* escdelay;  // nullptr: not set
        int delay_ms;
    };
    const Row rows[] = {{nullptr, 25}, {"100", 100}, {"0", 0}, {"10", 10}, {"junk", 25}, {"-5", 25}};
    for (const Row& r : rows) {
        Env env{{"TERM", "xterm-256color"}};
        if (r.escdelay) env["ESCDELAY"] = r.escdelay;
        FakeTty tty;
        TerminalDevice device(tty, kind_of(env));
        device.present(menu_screen(), {});
        tty.arrive(1000, "\x1b");
        const auto e = device.next_event(std::nullopt);
        ASSERT_TRUE(e) << r.delay_ms;
        EXPECT_EQ(e->key, "\x1b") << r.delay_ms;
        EXPECT_EQ(tty.clock, 1000 + r.delay_ms) << (r.escdelay ? r.escdelay : "unset");

        if (r.delay_ms == 0) continue;
        // The rest of Up arriving just inside the delay makes it Up.
        tty.arrive(2000, "\x1b").arrive(2000 + r.delay_ms - 1, "[A");
        EXPECT_EQ(keys_until_asleep(device), std::vector<std::string>{"ext72"}) << r.delay_ms;
    }
}

TEST(TerminalDevice, MalformedSequenceThenAKeyDeliversTheKey) {
    FakeTty tty;
    TerminalDevice device(tty, kXterm);
    device.present(menu_screen(), {});
    tty.arrive(10, "\x1b[1;5").arrive(500, "a").arrive(600, "\x1b[?5;5x").arrive(601, "b");
    EXPECT_EQ(keys_until_asleep(device), (std::vector<std::string>{"a", "b"}));
}

// Software blink: 4 phase changes a second and no other wakeup; without it
// (the terminal blinks) a blinking screen costs no wakeup at all.
TEST(TerminalDevice, SoftwareBlinkWakesFourTimesASecond) {
    Screen s = menu_screen();
    s.at(1, 1) = Cell{'*', 0x9F};
    for (const char* term : {"rxvt-unicode-256color", "xterm-256color"}) {
        const TerminalKind kind = kind_of({{"TERM", term}});
        ASSERT_EQ(kind.software_blink, std::string_view(term).starts_with("rxvt")) << term;
        FakeTty tty;
        TerminalDevice device(tty, kind);
        device.present(s, {});
        tty.take_written();
        tty.waits.clear();
        tty.arrive(1000, "x");
        EXPECT_EQ(device.next_event(std::nullopt)->key, "x");
        const std::string frames = tty.take_written();
        int timed = 0;
        for (const auto& w : tty.waits) timed += w.timeout_ms >= 0 ? 1 : 0;
        if (kind.software_blink) {
            // Phases change at 250, 500, 750 and 1000 ms (the last wait
            // ends on the key and the phase change at once).
            EXPECT_EQ(timed, 4) << term;
            for (const auto& w : tty.waits)
                EXPECT_LE(w.timeout_ms, TerminalDevice::kBlinkPhaseMs) << term;
            // Blanked at 250 and 750, back at 500 and 1000.
            EXPECT_EQ(std::count(frames.begin(), frames.end(), '*'), 2) << frames;
            EXPECT_TRUE(frames.ends_with("*")) << frames;
        } else {
            EXPECT_EQ(timed, 0) << term;
            EXPECT_EQ(frames, "");
        }
    }
}

// While the program pauses (tones, animation) keys go on being read, and
// at most 15 are kept; while it reads, nothing is lost.
TEST(TerminalDevice, HoldsFifteenKeysWhilePausedAndAllWhileReading) {
    const std::string burst(100, 'z');
    {
        FakeTty tty;
        TerminalDevice device(tty, kXterm);
        device.present(menu_screen(), {});
        tty.arrive(10, burst);
        device.pause(1000);
        EXPECT_EQ(tty.clock, 1000);
        EXPECT_EQ(keys_until_asleep(device), std::vector<std::string>(15, "z"));
    }
    {
        FakeTty tty;
        TerminalDevice device(tty, kXterm);
        device.present(menu_screen(), {});
        tty.arrive(10, burst);
        EXPECT_EQ(keys_until_asleep(device), std::vector<std::string>(100, "z"));
    }
    {
        // A paste read in one go, then a tone's wait (a paste of letters
        // into a list, each leading nowhere): 15 are left to work off.
        FakeTty tty;
        TerminalDevice device(tty, kXterm);
        device.present(menu_screen(), {});
        tty.arrive(0, burst).arrive(50, "bbb");
        ASSERT_EQ(device.next_event(std::nullopt)->key, "z");
        device.pause(100);
        EXPECT_EQ(keys_until_asleep(device), std::vector<std::string>(15, "z"));
    }
    {
        // Mouse motion while paused takes no room and comes out as its last
        // place; a press takes room as a key does.
        FakeTty tty;
        TerminalDevice device(tty, kXterm);
        device.present(menu_screen(), {});
        std::string moves;
        for (int col = 1; col <= 40; ++col) moves += "\x1b[<35;" + std::to_string(col) + ";5M";
        tty.arrive(10, moves + "\x1b[<0;41;6M" + burst);
        device.pause(1000);
        std::vector<std::string> got;
        try {
            while (true) {
                const auto e = device.next_event(std::nullopt);
                if (e->kind == InputEvent::Kind::key) got.push_back(e->key);
                if (e->kind == InputEvent::Kind::mouse)
                    got.push_back("mouse " + std::to_string(e->mouse.col) +
                                  (e->mouse.pressed == MouseButton::left ? " left" : ""));
            }
        } catch (const FakeTty::Asleep&) {
        }
        std::vector<std::string> want = {"mouse 40", "mouse 41 left"};
        want.insert(want.end(), 14, "z");
        EXPECT_EQ(got, want);
    }
}

// Every event delivered until the device would sleep for good: a key as
// itself, a press as "L" (the pointer's place left out), plain motion as "m".
std::string events_until_asleep(TerminalDevice& device) {
    std::string out;
    try {
        while (true) {
            const auto e = device.wait_event();
            if (e.kind == InputEvent::Kind::key) out += e.key;
            if (e.kind == InputEvent::Kind::mouse) out += e.mouse.pressed == MouseButton::none ? "m" : "L";
        }
    } catch (const FakeTty::Asleep&) {
    }
    return out;
}

// Presses count toward the 15 while pausing, however they mix with keys and
// however many come: a flood of them leaves no more than a paste does, and
// what is dropped is dropped whole (the key after the flood is read as it
// was typed, with no piece of a report before it).
TEST(TerminalDevice, PressesWhilePausedTakeRoomAsKeysDo) {
    const std::string press = "\x1b[<0;2;2M", release = "\x1b[<0;2;2m";
    auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    struct Row {
        const char* what;
        std::string before;  // read while the program reads, just before the pause
        std::string during;  // arriving while it pauses
        std::string want;
    };
    const Row rows[] = {
        {"16 letters, then a flood of presses", "", std::string(16, 'z') + times(press + release, 20000),
         std::string(15, 'z') + "m"},
        {"presses first, then letters", "", times(press, 20) + std::string(20, 'z'), std::string(15, 'L')},
        {"presses and letters in turn", "", times(press + "z", 40), times("Lz", 7) + "L"},
        {"presses read in one go before the pause", times(press, 18) + "ab", "", times("L", 15)},
        {"releases and motion take no room", "", times(release + "\x1b[<35;3;3M", 30) + std::string(20, 'z'),
         "m" + std::string(15, 'z')},
    };
    for (const Row& r : rows) {
        FakeTty tty;
        TerminalDevice device(tty, kXterm);
        device.present(menu_screen(), {});
        tty.arrive(0, "x" + r.before).arrive(10, r.during).arrive(5000, "q");
        ASSERT_EQ(device.wait_event().key, "x") << r.what;
        device.pause(1000);
        EXPECT_EQ(events_until_asleep(device), r.want + "q") << r.what;
    }
}

// A key, then a press, each followed by plain motion while the program
// pauses for a tone: the key and the press reach it in their order and
// place, each followed by where the pointer went last.
TEST(TerminalDevice, AKeyOrAPressBeforeMotionWhilePausedComesFirst) {
    const auto at = [](int code, int row, int col) {
        return "\x1b[<" + std::to_string(code) + ";" + std::to_string(col) + ";" + std::to_string(row) + "M";
    };
    FakeTty tty;
    TerminalDevice device(tty, kXterm);
    device.present(menu_screen(), {});
    tty.arrive(10, "k" + at(35, 5, 10) + at(35, 5, 11)).arrive(20, at(35, 5, 12));
    tty.arrive(30, at(0, 6, 20) + at(35, 7, 30)).arrive(40, at(35, 7, 31));
    device.pause(100);
    test::EventTrail trail;
    try {
        while (true) trail.add(device.wait_event());
    } catch (const FakeTty::Asleep&) {
    }
    EXPECT_EQ(trail.seen, (std::vector<std::string>{"key k", "pointer 5,12", "press 6,20", "pointer 7,31"}));
}

// A terminal that takes nothing for three seconds (a non-blocking one, or a
// stalled one): the device waits for it and the frame arrives whole.
TEST(TerminalDevice, StalledOutputIsWaitedForAndTheFrameArrivesWhole) {
    const Screen s = menu_screen();
    const std::string whole = repaint(s);

    FakeTty tty;
    TerminalDevice device(tty, kXterm);
    tty.stall_output(tty.written.size() + 100, 3000);
    tty.take_written();
    device.present(s, {});
    EXPECT_EQ(tty.take_written(), whole);
    EXPECT_EQ(tty.clock, 3000);
    bool waited_for_output = false;
    for (const auto& w : tty.waits) waited_for_output |= w.output && w.timeout_ms == -1;
    EXPECT_TRUE(waited_for_output);
}

// A frame cut short by a failed write: the next one repaints everything.
TEST(TerminalDevice, CutFrameIsFollowedByAFullRepaint) {
    Screen a = menu_screen(), b = a;
    b.at(5, 5) = Cell{'X', 0x1E};
    const std::string full_b = repaint(b);

    FakeTty tty;
    TerminalDevice device(tty, kXterm);
    tty.fail_write(tty.written.size() + 50);
    device.present(a, {});
    tty.take_written();
    device.present(b, {});
    EXPECT_EQ(tty.take_written(), full_b);
}

// Too small a window holds the program on the size notice; the right size
// again repaints everything and tells the program.
TEST(TerminalDevice, ResizeHoldsOnTheNoticeAndRepaints) {
    FakeTty tty;
    TerminalDevice device(tty, kXterm);
    const Screen s = menu_screen();
    device.present(s, {});
    tty.take_written();
    tty.resize(100, 20, 5).arrive(200, "x").resize(300, 80, 25).arrive(400, "y");
    const auto e = device.next_event(std::nullopt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, InputEvent::Kind::resize);
    EXPECT_EQ(tty.clock, 300);
    const std::string out = tty.take_written();
    EXPECT_NE(out.find("Need 80 x 25"), std::string::npos);
    EXPECT_TRUE(out.ends_with(repaint(s)));
    EXPECT_EQ(keys_until_asleep(device), std::vector<std::string>{"y"});  // x was typed while held
}

// Continued after a stop: the terminal is taken again (the enter bytes) and
// everything is drawn afresh, since the shell drew over it meanwhile.
TEST(TerminalDevice, ContinuedAfterAStopTakesTheTerminalAndRepaints) {
    FakeTty tty;
    TerminalDevice device(tty, kXterm);
    const Screen s = menu_screen();
    device.present(s, {});
    tty.take_written();
    tty.resume(500);
    const auto e = device.next_event(std::nullopt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, InputEvent::Kind::resize);
    EXPECT_EQ(tty.take_written(), tty.enter + repaint(s));
}

// ---------------------------------------------------------------------------
// The start-up questions
// ---------------------------------------------------------------------------

const TerminalKind kOpenXterm = kind_of({{"TERM", "xterm-256color"}});
// xterm's answers to the questions of a terminal whose colours are open,
// and kitty's report of synchronized updates.
const std::string kXtermAnswers =
    "\x1bP1$r0;38:2::1:2:3m\x1b\\\x1bP>|XTerm(379)\x1b\\\x1b[?2026;0$y\x1b[?64;1;2;6;22c";
const std::string kUpdatesReported = "\x1b[?2026;2$y";

bool exact_blue(const std::string& bytes) { return bytes.find("48;2;0;0;170") != std::string::npos; }
bool terminal_blue(const std::string& bytes) { return bytes.find(";44m") != std::string::npos; }

// The first frame waits for the answers only where they decide it: to the
// last answer (the device attributes) on a terminal that answers, to the
// deadline on one that stays silent, not at all where the environment
// decided. Keys typed meanwhile are kept.
TEST(TerminalDevice, FirstFrameWaitsForTheAnswersOnlyWhereTheyDecideIt) {
    {
        FakeTty tty;
        tty.arrive(10, "k");
        TerminalDevice device(tty, kOpenXterm);
        EXPECT_EQ(tty.clock, kAnswerDeadlineMs) << "a silent terminal";
        device.present(menu_screen(), {});
        const std::string frame = tty.take_written();
        EXPECT_TRUE(terminal_blue(frame) && !exact_blue(frame));
        EXPECT_EQ(keys_until_asleep(device), std::vector<std::string>{"k"});
    }
    {
        FakeTty tty;
        tty.arrive(3, kXtermAnswers);
        TerminalDevice device(tty, kOpenXterm);
        EXPECT_EQ(tty.clock, 3) << "a terminal that answers";
        EXPECT_TRUE(device.kind().truecolor);
        EXPECT_TRUE(device.kind().software_blink);
        device.present(menu_screen(), {});
        EXPECT_TRUE(exact_blue(tty.take_written()));
        EXPECT_THROW(device.next_event(std::nullopt), FakeTty::Asleep);
    }
    {
        FakeTty tty;
        TerminalDevice device(tty, kXterm);
        EXPECT_EQ(tty.clock, 0) << "colours the environment decided";
        EXPECT_EQ(tty.written, tty.enter + "\x1b[?2026$p");
    }
}

// Answers that come after the first frame are never keys, and change no
// colour; a late report of synchronized updates switches them on from the
// next frame.
TEST(TerminalDevice, LateAnswersAreNeverKeys) {
    FakeTty tty;
    tty.arrive(500, kXtermAnswers + kUpdatesReported).arrive(501, "q");
    TerminalDevice device(tty, kOpenXterm);
    Screen s = menu_screen();
    device.present(s, {});
    EXPECT_EQ(keys_until_asleep(device), std::vector<std::string>{"q"});
    EXPECT_FALSE(device.kind().truecolor);
    EXPECT_TRUE(device.kind().synchronized);
    tty.take_written();
    for (int row = 2; row <= 6; ++row) s.at(row, 2) = Cell{'#', 0x1E};
    const std::string frame = tty.take_written() + (device.present(s, {}), tty.take_written());
    EXPECT_TRUE(frame.starts_with("\x1b[?2026h") && frame.ends_with("\x1b[?2026l")) << ::testing::PrintToString(frame);
    EXPECT_FALSE(exact_blue(frame));
}

// The halves of mode 2026 as the bytes send them: whether an update is open
// after each, and whether an end ever came with none open.
struct Updates {
    int opened = 0;
    bool open = false;
    bool stray_end = false;

    void feed(const std::string& bytes) {
        static const std::regex half(R"(\x1b\[\?2026([hl]))");
        for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), half); it != std::sregex_iterator(); ++it) {
            if ((*it)[1] == "h") {
                ++opened;
                open = true;
            } else {
                stray_end |= !open;
                open = false;
            }
        }
    }
};

// Frames are updates only where the terminal reported the mode; the end of
// one is sent only to end it, and a frame cut short leaves its update for
// the restore to end.
TEST(TerminalDevice, SynchronizedUpdatesOnlyWhereReportedAndEndedOnlyWhenOpen) {
    for (const bool reported : {false, true}) {
        for (const bool cut : {false, true}) {
            FakeTty tty;
            if (reported) tty.arrive(1, kUpdatesReported);
            {
                TerminalDevice device(tty, kXterm);
                Screen s = menu_screen();
                device.present(s, {});
                tty.arrive(100, "x");
                ASSERT_EQ(device.next_event(std::nullopt)->key, "x");  // the report read meanwhile
                for (int row = 2; row <= 9; ++row) s.at(row, 3) = Cell{'*', 0x4E};
                if (cut) tty.fail_write(tty.written.size() + 20);
                device.present(s, {});
                // The size notice, too, is one update where they are reported.
                tty.resize(200, 40, 10).resize(300, 80, 25);
                device.next_event(std::nullopt);
            }
            Updates updates;
            updates.feed(tty.written);
            const std::string what = std::string(reported ? "reported" : "not reported") + (cut ? ", cut" : "");
            EXPECT_EQ(updates.opened > 0, reported) << what;
            EXPECT_FALSE(updates.stray_end) << what;
            EXPECT_FALSE(updates.open) << what;
            EXPECT_TRUE(tty.written.ends_with(tty.leave)) << what;
        }
    }
    // The restore ends an update a cut frame left open, and only then.
    FakeTty tty;
    tty.arrive(1, kUpdatesReported);
    {
        TerminalDevice device(tty, kXterm);
        Screen s = menu_screen();
        device.present(s, {});
        tty.arrive(50, "x");
        ASSERT_EQ(device.next_event(std::nullopt)->key, "x");
        for (int row = 2; row <= 9; ++row) s.at(row, 3) = Cell{'*', 0x4E};
        tty.fail_write(tty.written.size() + 20);
        device.present(s, {});
    }
    EXPECT_TRUE(tty.written.ends_with(std::string("\x1b[?2026l") + tty.leave));
    EXPECT_EQ(tty.leave.find("2026"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Modes: what the bytes switch on, read back from the bytes themselves
// ---------------------------------------------------------------------------

// The terminal state the device's bytes leave: DEC private modes, the G1
// character set, the shift to it, and whether colours are the defaults.
struct TermState {
    std::map<int, char> modes;  // mode number -> 'h' or 'l'
    char g1 = 'B';
    bool shifted = false;
    bool default_colours = true;

    void feed(const std::string& bytes) {
        static const std::regex sequence(R"(\x1b\[\?([0-9]+)([hl])|\x1b\)(.)|\x1b\[([0-9;]*)m|(\x0e)|(\x0f))");
        for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), sequence); it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            if (m[1].matched) modes[std::stoi(m[1])] = m[2].str()[0];
            if (m[3].matched) g1 = m[3].str()[0];
            if (m[4].matched) default_colours = m[4].str().empty() || m[4].str() == "0";
            if (m[5].matched) shifted = true;
            if (m[6].matched) shifted = false;
        }
    }
};

TEST(TerminalDevice, EveryModeSwitchedOnIsSwitchedOffAtTheEnd) {
    const Env kinds[] = {
        {{"TERM", "xterm-256color"}},
        {{"TERM", "linux"}},
        {{"TERM", "rxvt-unicode-256color"}, {"COLORTERM", "truecolor"}},
    };
    for (const Env& env : kinds) {
        for (Charset set : {Charset::utf8, Charset::ascii}) {
            TerminalKind kind = kind_of(env);
            kind.charset = set;
            kind.synchronized = kind.ask_synchronized;  // as if reported
            FakeTty tty;
            {
                TerminalDevice device(tty, kind);
                Screen s = menu_screen();
                s.at(3, 3) = Cell{'*', 0x9F};
                device.present(s, {});
                // A frame cut short, leaving its synchronized update open.
                s.at(22, 1) = s.at(23, 1) = Cell{201, 0x4E};
                tty.fail_write(tty.written.size() + 20);
                device.present(s, {});
            }
            const std::string& term = env.at("TERM");
            // What entering switched on: every mode the enter bytes change.
            TermState entered;
            entered.feed(tty.enter);
            EXPECT_TRUE(entered.modes.count(1049) && entered.modes.count(1003) && entered.modes.count(1006)) << term;
            TermState after;
            after.feed(tty.written);
            for (const auto& [mode, value] : after.modes) {
                const char before = entered.modes.count(mode) ? (entered.modes[mode] == 'h' ? 'l' : 'h') : 'l';
                EXPECT_EQ(value, before) << term << ": mode " << mode << " left as it was set";
            }
            EXPECT_EQ(after.g1, 'B') << term;
            EXPECT_FALSE(after.shifted) << term;
            EXPECT_TRUE(after.default_colours) << term;
            EXPECT_TRUE(tty.stopped);
        }
    }
}

// A frame in the line-drawing set, then too small a window: the notice's
// letters are in the ordinary set.
TEST(TerminalDevice, SizeNoticeAfterLineDrawingIsInTheOrdinarySet) {
    TerminalKind kind = kXterm;
    kind.charset = Charset::ascii;
    FakeTty tty;
    TerminalDevice device(tty, kind);
    Screen s = menu_screen();
    s.at(25, 80) = Cell{205, 0x1F};  // the last cell drawn is a line
    device.present(s, {});
    tty.resize(100, 40, 10).resize(200, 80, 25);
    EXPECT_EQ(device.next_event(std::nullopt)->kind, InputEvent::Kind::resize);
    const std::string out = tty.written;
    const std::size_t notice = out.find("Need 80 x 25");
    ASSERT_NE(notice, std::string::npos);
    TermState state;
    state.feed(out.substr(0, notice));
    EXPECT_FALSE(state.shifted);
}

}  // namespace
}  // namespace orbitry::devices::terminal
