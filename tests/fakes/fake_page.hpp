// A browser page for the web device's tests: records what the device asks
// of it, and each wait runs the next of the test's page actions.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "cell_raster.hpp"
#include "page_host.hpp"

namespace orbitry::test {

using namespace orbitry::devices::web;

// Each wait runs the next of the test's page actions (the user's keys and
// clicks); a wait with none left ends the run.
struct PageUsedUp : std::runtime_error {
    PageUsedUp() : std::runtime_error("page actions used up") {}
};

class FakePage : public PageHost {
public:
    void show(const std::uint32_t*, int width, DirtyRect rect) override {
        shown.push_back(rect);
        widths.push_back(width);
    }
    void blinks(const BlinkMarks& m) override { marks.push_back(m); }
    // A wait with a timeout lasts all of it (what the action queues comes
    // at its end).
    void wait(int timeout_ms) override {
        waits.push_back(timeout_ms);
        if (next >= actions.size()) throw PageUsedUp();
        actions[next++]();
        if (timeout_ms > 0) clock += timeout_ms;
    }
    void sleep(int ms) override {
        clock += ms;
        if (during_sleep) during_sleep();
    }
    std::int64_t now_ms() override { return clock; }
    double audio_now() override { return audio; }
    void play(int hz, double start, int ms) override { played.push_back({hz, start, ms}); }
    void describe(const std::string& json) override { described.push_back(json); }

    struct Played {
        int hz;
        double start;
        int ms;
    };
    std::vector<DirtyRect> shown;
    std::vector<int> widths;
    std::vector<BlinkMarks> marks;
    std::vector<int> waits;
    std::vector<std::function<void()>> actions;
    std::function<void()> during_sleep;  // the user's keys while the program pauses
    std::size_t next = 0;
    std::int64_t clock = 0;
    double audio = 0;
    std::vector<Played> played;
    std::vector<std::string> described;
};

}  // namespace orbitry::test
