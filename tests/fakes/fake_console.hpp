// A Windows console for the console device's tests: plays a script of
// input steps on an explicit clock and keeps what the device stored.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "console_api.hpp"
#include "cp437.hpp"
#include "scripted_device.hpp"
#include "screen.hpp"

namespace orbitry::test {

using namespace orbitry::kit;
using namespace orbitry::devices::script;
using namespace orbitry::devices::wincon;


// A console that plays a script of input steps on an explicit clock and
// keeps what the device stored. When the script is used up the next wait
// ends the run (RunEnded, script used up), so no test hangs.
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
        if (script.empty()) throw RunEnded(RunEnded::Cause::script_used_up);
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

inline KeyRecord key(std::uint16_t vk, char16_t ch = 0, std::uint32_t mods = 0) { return {true, vk, ch, 1, mods}; }
// A typed character with the virtual key a US keyboard gives it (letters
// have the upper-case code; punctuation one of the OEM keys).
inline KeyRecord text(char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool plain = letter || (c >= '0' && c <= '9') || c == ' ';
    const auto vk = static_cast<std::uint16_t>(letter ? (c & ~0x20) : plain ? c : 0xBE);
    return key(vk, static_cast<char16_t>(c));
}


}  // namespace orbitry::test
