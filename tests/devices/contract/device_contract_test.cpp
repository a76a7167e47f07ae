// The device seam's contract (device.hpp) as one table of cases, each run
// against every device over its fake: the scripted device, the terminal
// over a fake terminal, the web page over a fake page, the Windows console
// over a fake console. A case that cannot apply to a device (the page never
// ends a run; the scripted device reads nothing while the program pauses)
// says so for it.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console.hpp"
#include "edition.hpp"
#include "fake_console.hpp"
#include "fake_page.hpp"
#include "fake_tty.hpp"
#include "scripted_device.hpp"
#include "terminal_device.hpp"
#include "terminal_kind.hpp"
#include "web_device.hpp"
#include "wincon_device.hpp"

namespace orbitry::devices::contract {

using namespace kit;
using namespace terminal;
using script::ScriptedDevice;

namespace {

// The characters of one row of a screen.
std::string row_of(const Screen& s, int row) {
    std::string out;
    for (int col = 1; col <= kCols; ++col) out += static_cast<char>(s.at(row, col).ch);
    return out;
}

// One device over its fake, and what the cases ask of the fake. Events are
// written as text: a character is that key, "L" a left press at the top
// left cell.
class Rig {
public:
    virtual ~Rig() = default;
    virtual Device& device() = 0;
    // Events that come while the program waits for one.
    virtual void type(const std::string& events) = 0;
    // Events that come while the next pause lasts; false where a device
    // reads nothing while the program pauses.
    virtual bool type_during_pause(const std::string& events, int pause_ms) = 0;
    // Nothing comes for ms.
    virtual void quiet(int ms) = 0;
    // The input ends as it can on this device; what ends the run then, or
    // nothing for a device whose runs the user never ends from inside.
    virtual std::optional<RunEnded::Cause> end_input() = 0;
    // Whether the device shows text now (the frame handed to its system).
    virtual bool shows(const std::string& text) = 0;
};

class ScriptedRig : public Rig {
public:
    Device& device() override { return dev_; }
    void type(const std::string& events) override {
        for (char c : events) {
            if (c == 'L') {
                dev_.click(1, 1);
            } else {
                dev_.key(std::string(1, c));
            }
        }
    }
    bool type_during_pause(const std::string&, int) override { return false; }
    void quiet(int ms) override {
        for (int passed = 0; passed <= ms; passed += ScriptedDevice::kIdleMs) dev_.idle();
    }
    std::optional<RunEnded::Cause> end_input() override { return RunEnded::Cause::script_used_up; }
    bool shows(const std::string& text) override { return row_of(dev_.last_frame(), 3).starts_with(text); }

private:
    ScriptedDevice dev_{true};
};

TerminalKind xterm() {
    TerminalKind kind = detect_terminal(
        [](const char* name) -> const char* { return std::string_view(name) == "TERM" ? "xterm-256color" : nullptr; });
    kind.ask_colours = false;  // nothing waits at start
    return kind;
}

class TerminalRig : public Rig {
public:
    Device& device() override { return dev_; }
    void type(const std::string& events) override { tty_.arrive(tty_.clock, bytes(events)); }
    bool type_during_pause(const std::string& events, int) override {
        tty_.arrive(tty_.clock + 1, bytes(events));
        return true;
    }
    void quiet(int) override {}  // the fake terminal's clock moves to each deadline
    std::optional<RunEnded::Cause> end_input() override {
        tty_.hang_up(tty_.clock + 10);
        return RunEnded::Cause::hang_up;
    }
    bool shows(const std::string& text) override { return tty_.written.find(text) != std::string::npos; }

private:
    static std::string bytes(const std::string& events) {
        std::string out;
        for (char c : events) out += c == 'L' ? std::string("\x1b[<0;1;1M\x1b[<0;1;1m") : std::string(1, c);
        return out;
    }
    FakeTty tty_;
    TerminalDevice dev_{tty_, xterm()};
};

class WebRig : public Rig {
public:
    Device& device() override { return dev_; }
    void type(const std::string& events) override { act(events); }
    bool type_during_pause(const std::string& events, int) override {
        page_.during_sleep = [this, events] {
            act(events);
            page_.during_sleep = nullptr;
        };
        return true;
    }
    void quiet(int) override { page_.actions.push_back([] {}); }
    std::optional<RunEnded::Cause> end_input() override { return std::nullopt; }  // the player leaves the page
    bool shows(const std::string& text) override {
        return !page_.shown.empty() && page_.shown.size() > drawn_before_ && row_of(dev_.shown(), 3).starts_with(text);
    }
    // The frames drawn so far count as old: shows() looks for a later one.
    void mark_drawn() { drawn_before_ = page_.shown.size(); }

private:
    void act(const std::string& events) {
        for (char c : events) {
            if (c == 'L') {
                dev_.mouse_pressed(0, 4, 8, 640, 400);
            } else {
                dev_.key_down(std::string(1, c), 0);
            }
        }
    }
    test::FakePage page_;
    web::WebDevice dev_{page_};
    std::size_t drawn_before_ = 0;
};

class ConsoleRig : public Rig {
public:
    Device& device() override { return dev_; }
    void type(const std::string& events) override { api_.burst(records(events)); }
    bool type_during_pause(const std::string& events, int pause_ms) override {
        api_.burst(records(events)).quiet(pause_ms);
        return true;
    }
    void quiet(int ms) override { api_.quiet(ms); }
    std::optional<RunEnded::Cause> end_input() override {
        api_.keys({test::key(0x43, 3, wincon::kLeftCtrl)});
        return RunEnded::Cause::interrupt;
    }
    bool shows(const std::string& text) override { return api_.row(3, 1, static_cast<int>(text.size())) == text; }

private:
    static std::vector<wincon::InputRecord> records(const std::string& events) {
        std::vector<wincon::InputRecord> out;
        for (char c : events) {
            wincon::InputRecord r;
            if (c == 'L') {
                r.kind = wincon::InputRecord::Kind::mouse;
                r.mouse = {0, 0, wincon::kLeftButton, 0};
                out.push_back(r);
                r.mouse = {0, 0, 0, 0};  // and released
            } else {
                r.kind = wincon::InputRecord::Kind::key;
                r.key = test::text(c);
            }
            out.push_back(r);
        }
        return out;
    }
    test::FakeConsole api_;
    wincon::ToneWorker tones_{[](int, int) {}};
    wincon::WinConDevice dev_{api_, tones_};
};

struct Maker {
    const char* name;
    std::function<std::unique_ptr<Rig>()> make;
};
const Maker kDevices[] = {
    {"scripted", [] { return std::make_unique<ScriptedRig>(); }},
    {"terminal", [] { return std::make_unique<TerminalRig>(); }},
    {"web", [] { return std::make_unique<WebRig>(); }},
    {"console", [] { return std::make_unique<ConsoleRig>(); }},
};

// The keys and presses delivered by `count` waits, as text (other events
// are left out).
std::string take(Device& d, int count) {
    std::string out;
    for (int taken = 0; static_cast<int>(out.size()) < count && taken < 1000; ++taken) {
        const InputEvent e = d.wait_event();
        if (e.kind == InputEvent::Kind::key) out += e.key;
        if (e.kind == InputEvent::Kind::mouse && e.mouse.pressed != MouseButton::none) out += "L";
    }
    return out;
}

Screen titled(const std::string& text) {
    Screen s;
    for (std::size_t i = 0; i < text.size(); ++i) s.at(3, 1 + static_cast<int>(i)).ch = static_cast<std::uint8_t>(text[i]);
    return s;
}

// A case's verdict: empty when the device keeps the contract, or what went
// wrong; "n/a: ..." where the case cannot apply to the device.
using Case = std::function<std::string(Rig&)>;

std::string expect_eq(const std::string& got, const std::string& want) {
    return got == want ? "" : "got \"" + got + "\", want \"" + want + "\"";
}

const std::string k20 = "abcdefghijklnopqrstu";  // 20 letters, none of them L

// A case of the keyboard buffer: `before` arrives while the program reads
// and its first key is taken (when there is one), `during` arrives while it
// pauses, then "1" once it reads again; `want` is what it gets after the
// pause.
Case held(std::string before, std::string during, std::string want) {
    return [=](Rig& r) -> std::string {
        r.device().present(Screen{}, {});
        if (!before.empty()) {
            r.type(before);
            if (r.device().wait_event().key != before.substr(0, 1)) return "the first key did not come";
        }
        if (!r.type_during_pause(during, 100)) return "n/a: reads nothing while the program pauses";
        r.device().pause(100);
        r.type("1");
        return expect_eq(take(r.device(), static_cast<int>(want.size())), want);
    };
}

struct Row {
    const char* what;
    Case check;
};
const Row kCases[] = {
    {"keys come in order, each as itself",
     [](Rig& r) -> std::string {
         r.device().present(Screen{}, {});
         r.type("ab");
         return expect_eq(take(r.device(), 2), "ab");
     }},
    {"a deadline that passes with nothing gives nothing, on the device's clock",
     [](Rig& r) -> std::string {
         r.device().present(Screen{}, {});
         r.quiet(200);
         const std::int64_t start = r.device().now_ms();
         if (r.device().next_event(start + 100)) return std::string("an event came");
         return r.device().now_ms() >= start + 100 ? "" : "returned before the deadline";
     }},
    {"a deadline already reached still looks at what has arrived",
     [](Rig& r) -> std::string {
         r.device().present(Screen{}, {});
         r.type("w");
         const auto e = r.device().next_event(r.device().now_ms());
         return e && e->key == "w" ? "" : "the key that had arrived was not taken";
     }},
    {"a pause lets its time pass on the device's clock",
     [](Rig& r) -> std::string {
         r.device().present(Screen{}, {});
         r.quiet(200);
         const std::int64_t start = r.device().now_ms();
         r.device().pause(200);
         return r.device().now_ms() >= start + 200 ? "" : "the pause ended early";
     }},
    {"while the program reads, every key is kept",
     [](Rig& r) -> std::string {
         r.device().present(Screen{}, {});
         r.type(k20 + k20);
         return expect_eq(take(r.device(), 40), k20 + k20);
     }},
    {"while it pauses, 15 keys are held, the first ones; after it, every key again",
     held("", k20, k20.substr(0, 15) + "1")},
    {"a press during a pause takes room as a key does", held("", k20.substr(0, 13) + "LLLz", k20.substr(0, 13) + "LL1")},
    {"keys read before a pause count toward the 15", held(k20, "LLz", k20.substr(1, 15) + "1")},
    {"a frame presented is shown by the time the device waits again",
     [](Rig& r) -> std::string {
         r.device().present(Screen{}, {});
         if (auto* web = dynamic_cast<WebRig*>(&r)) web->mark_drawn();
         r.type("ab");
         r.device().present(titled("Orbitry 1"), {});  // the page may defer it while keys wait
         const std::string keys = take(r.device(), 2);
         r.quiet(50);
         r.device().next_event(r.device().now_ms() + 10);
         if (keys != "ab") return expect_eq(keys, "ab");
         return r.shows("Orbitry 1") ? "" : "not shown";
     }},
    {"the end of the input ends the run: RunEnded, its status, no message",
     [](Rig& r) -> std::string {
         const std::optional<RunEnded::Cause> cause = r.end_input();
         if (!cause) return std::string("n/a: the page never ends a run");
         const RunEnd end = run_program([&r]() -> Device& { return r.device(); }, [] {},
                                        [](Console& con) {
                                            for (;;) con.key_wait();
                                            return 0;
                                        });
         if (end.ended_by != cause) return std::string("ended otherwise: ") + end.message;
         if (end.status != RunEnded(*cause).status()) return "status " + std::to_string(end.status);
         return end.message.empty() ? "" : "said \"" + end.message + "\"";
     }},
};

TEST(DeviceContract, EveryDeviceKeepsEveryCase) {
    for (const Maker& device : kDevices) {
        int kept = 0, not_applying = 0;
        for (const Row& c : kCases) {
            const std::unique_ptr<Rig> rig = device.make();
            std::string verdict;
            try {
                verdict = c.check(*rig);
            } catch (const std::exception& e) {
                verdict = std::string("threw: ") + e.what();
            }
            if (verdict.starts_with("n/a")) {
                ++not_applying;
            } else if (verdict.empty()) {
                ++kept;
            } else {
                ADD_FAILURE() << device.name << ": " << c.what << ": " << verdict;
            }
        }
        std::cout << device.name << ": " << kept << " cases kept, " << not_applying << " not applying\n";
    }
}

// A hang-up that comes while the terminal is taken back after a stop (the
// system answers EIO): the run ends as a hang-up, with its status, and not
// as a failure.
TEST(DeviceContract, HangUpWhileTheTerminalIsTakenBackEndsTheRunAsAHangUp) {
    FakeTty tty;
    tty.resume(500).hang_up_on_restart();
    std::optional<TerminalDevice> terminal;
    const RunEnd end = run_program([&]() -> Device& { return terminal.emplace(tty, xterm()); },
                                   [&terminal] { if (terminal) terminal->restore(); },
                                   [](Console& con) {
                                       con.key_wait();
                                       return 0;
                                   });
    EXPECT_EQ(end.ended_by, RunEnded::Cause::hang_up);
    EXPECT_EQ(end.status, 129);
    EXPECT_EQ(end.message, "");
    EXPECT_TRUE(tty.stopped);
}

}  // namespace
}  // namespace orbitry::devices::contract
