// A terminal for the device's unit tests: bytes that arrive at set times,
// a window that can change size, output that can stall or fail, a clock
// that moves only when the device waits, and a record of everything the
// device wrote and of every wait it asked for. When the device would sleep
// with nothing left to wake it, the wait throws FakeTty::Asleep, so no test
// can hang and a test can tell that the device sleeps for good; a device
// that keeps waking (a million waits) throws FakeTty::Restless.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "terminal_modes.hpp"
#include "tty.hpp"

namespace orbitry::devices::terminal {

using namespace kit;


class FakeTty : public Tty {
public:
    struct Asleep : std::runtime_error {
        Asleep() : std::runtime_error("the device sleeps with nothing to wake it") {}
    };
    struct Restless : std::runtime_error {
        Restless() : std::runtime_error("the device keeps waking up with nothing to do") {}
    };
    // One wait the device asked for.
    struct Wait {
        bool input;
        bool output;
        int timeout_ms;
        std::int64_t at_ms;
    };

    // --- the script ---------------------------------------------------------
    // bytes arrive at time at_ms.
    FakeTty& arrive(std::int64_t at_ms, std::string bytes) {
        arrivals_.push_back({at_ms, std::move(bytes), {}});
        return *this;
    }
    // The window becomes width x height at time at_ms.
    FakeTty& resize(std::int64_t at_ms, int width, int height) {
        arrivals_.push_back({at_ms, {}, TtySize{width, height}});
        return *this;
    }
    // The terminal hangs up at time at_ms: from then on, once what arrived
    // before is read, a read finds the terminal gone.
    FakeTty& hang_up(std::int64_t at_ms) {
        arrivals_.push_back({at_ms, {}, {}, false, true});
        return *this;
    }
    // The program is continued after a stop at time at_ms (the terminal was
    // given back when it stopped).
    FakeTty& resume(std::int64_t at_ms) {
        arrivals_.push_back({at_ms, {}, {}, true});
        return *this;
    }
    // Once `after` bytes have been written in all, the terminal takes no
    // more until time until_ms.
    FakeTty& stall_output(std::size_t after, std::int64_t until_ms) {
        stall_after_ = after;
        stall_until_ = until_ms;
        return *this;
    }
    // The terminal hangs up while the program takes it back after a stop:
    // restart() answers as the system does then (EIO).
    FakeTty& hang_up_on_restart() {
        hang_up_on_restart_ = true;
        return *this;
    }
    // Once `after` bytes have been written in all, one write fails.
    FakeTty& fail_write(std::size_t after) {
        fail_after_ = after;
        return *this;
    }

    // --- the record ---------------------------------------------------------
    std::int64_t clock = 0;
    TtySize window{80, 25};
    std::string enter, leave;
    bool started = false, stopped = false;
    bool update_open = false;     // a frame's synchronized update not ended
    std::string written;          // every byte the device wrote
    std::vector<Wait> waits;      // every wait, in order

    // The bytes written since the last call.
    std::string take_written() {
        std::string s = written.substr(taken_);
        taken_ = written.size();
        return s;
    }

    // --- the seam -----------------------------------------------------------
    void start(const std::string& e, const std::string& l) override {
        enter = e;
        leave = l;
        started = true;
        written += e;
    }
    void stop() override {
        if (!started || stopped) return;
        stopped = true;
        if (update_open) written += kEndUpdate;
        update_open = false;
        written += leave;
    }
    bool restart() override {
        if (hang_up_on_restart_) return false;
        written += enter;
        return true;
    }

    TtyIo read(char* buf, std::size_t n) override {
        deliver();
        if (unread_.empty()) return {gone_ ? TtyIo::Status::closed : TtyIo::Status::would_block, 0};
        const std::size_t k = std::min(n, unread_.size());
        std::copy_n(unread_.begin(), k, buf);
        unread_.erase(0, k);
        return {TtyIo::Status::ok, k};
    }

    TtyIo write(const char* bytes, std::size_t n) override {
        if (fail_after_ && written.size() >= *fail_after_) {
            fail_after_.reset();
            return {TtyIo::Status::failed, 0};
        }
        if (fail_after_) n = std::min(n, *fail_after_ - written.size());
        if (stall_after_ && clock < stall_until_) {
            if (written.size() >= *stall_after_) return {TtyIo::Status::would_block, 0};
            n = std::min(n, *stall_after_ - written.size());
        }
        written.append(bytes, n);
        return {TtyIo::Status::ok, n};
    }

    void set_update_open(bool open) override { update_open = open; }

    TtyReady wait(bool for_input, bool for_output, int timeout_ms) override {
        if (waits.size() >= 1000000) throw Restless();
        waits.push_back({for_input, for_output, timeout_ms, clock});
        deliver();
        auto ready = [&] {
            TtyReady r;
            r.input = for_input && (!unread_.empty() || gone_);
            r.output = for_output && output_ready();
            r.notice = resized_ || resumed_;
            return r;
        };
        if (const TtyReady r = ready(); r.input || r.output || r.notice) return r;
        std::vector<std::int64_t> times;
        for (const Arrival& a : arrivals_)
            if (for_input || a.size || a.resumed) times.push_back(a.at_ms);
        if (for_output && stall_after_) times.push_back(stall_until_);
        if (timeout_ms >= 0) times.push_back(clock + timeout_ms);
        if (times.empty()) throw Asleep();
        clock = std::max(clock, *std::min_element(times.begin(), times.end()));
        deliver();
        return ready();
    }

    TtySize size() override { return window; }
    std::int64_t now_ms() override { return clock; }
    bool take_resized() override { return std::exchange(resized_, false); }
    bool take_resumed() override { return std::exchange(resumed_, false); }

private:
    struct Arrival {
        std::int64_t at_ms;
        std::string bytes;
        std::optional<TtySize> size;
        bool resumed = false;
        bool gone = false;
    };

    bool output_ready() const { return !stall_after_ || clock >= stall_until_ || written.size() < *stall_after_; }

    void deliver() {
        std::stable_sort(arrivals_.begin(), arrivals_.end(),
                         [](const Arrival& a, const Arrival& b) { return a.at_ms < b.at_ms; });
        while (!arrivals_.empty() && arrivals_.front().at_ms <= clock) {
            Arrival& a = arrivals_.front();
            if (a.size) {
                window = *a.size;
                resized_ = true;
            }
            if (a.resumed) resumed_ = true;
            if (a.gone) gone_ = true;
            unread_ += a.bytes;
            arrivals_.pop_front();
        }
    }

    std::deque<Arrival> arrivals_;
    std::string unread_;
    bool resized_ = false;
    bool resumed_ = false;
    bool gone_ = false;
    std::optional<std::size_t> stall_after_;
    std::int64_t stall_until_ = 0;
    std::optional<std::size_t> fail_after_;
    bool hang_up_on_restart_ = false;
    std::size_t taken_ = 0;
};

}  // namespace orbitry::devices::terminal
