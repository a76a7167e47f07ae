// The Windows console device's drawing, waiting and input.
#include "wincon_device.hpp"

#include <algorithm>

#include "blink.hpp"
#include "size_hold.hpp"
#include "size_notice.hpp"
#include "cells.hpp"
#include "keymap.hpp"

namespace orbitry::devices::wincon {

using namespace kit;
using namespace common;

namespace {
// Wait without a limit (only input or a resize ends it).
constexpr int kForever = -1;
}  // namespace

void WinConDevice::draw() {
    if (!have_last_ || !size_fits(size_.width, size_.height)) return;
    const bool on = blink_.draw_at(api_.now_ms());
    const WindowSize buffer = buffer_size();
    api_.write_cells(frame_cells(last_, buffer.width, buffer.height, on), buffer.width, buffer.height);
    place_cursor();
}

void WinConDevice::place_cursor() {
    // A hidden cursor stands on the focus, for a screen reader to follow.
    const Point at = (!last_.cursor_visible && rest_) ? *rest_ : Point{last_.cursor_row, last_.cursor_col};
    api_.set_cursor(at.col - 1, at.row - 1, last_.cursor_visible);
}

bool WinConDevice::check_size() {
    const WindowSize now = api_.window_size();
    if (size_known_ && now == size_) return false;
    size_known_ = true;
    size_ = now;
    hold_while_too_small();
    api_.fit_buffer(buffer_size());
    draw();
    return true;
}

WindowSize WinConDevice::buffer_size() const { return {std::max(size_.width, kCols), std::max(size_.height, kRows)}; }

void WinConDevice::hold_while_too_small() {
    size_ = common::hold_while_too_small(
        [this] { return api_.window_size(); },
        [this](WindowSize small) {
            api_.fit_buffer(small);
            api_.write_cells(notice_cells(small.width, small.height), small.width, small.height);
            api_.set_cursor(0, 0, false);
        },
        [this](WindowSize small) {
            // Ctrl+C still ends the program.
            while (api_.window_size() == small) {
                if (!api_.wait_input(kForever)) continue;
                for (const InputRecord& r : api_.read_input()) {
                    if (r.kind == InputRecord::Kind::key && is_interrupt(r.key)) throw RunEnded(RunEnded::Cause::interrupt);
                }
            }
        });
}

void WinConDevice::present(const Screen& screen, const Description& description) {
    // The same cells with a new description (a refusal heard, say): only
    // the cursor may move.
    const bool same_cells = have_last_ && screen == last_;
    last_ = screen;
    rest_ = focus_cell(description);
    have_last_ = true;
    blink_.showing(screen);
    if (!check_size()) {
        if (api_.fit_buffer(buffer_size()) || !same_cells) {
            draw();
        } else if (size_fits(size_.width, size_.height)) {
            place_cursor();
        }
    }
}

void WinConDevice::refit() {
    // A console may give the buffer a size of its own (its configured
    // scroll-back) after the program fitted it, and say nothing.
    if (api_.fit_buffer(buffer_size())) draw();
}

std::size_t WinConDevice::take_input(bool holding) {
    const auto queue = [this, holding](InputEvent e) {
        if (holding) {
            events_.hold(std::move(e));
        } else {
            events_.push(std::move(e));
        }
    };
    const std::vector<InputRecord> records = api_.read_input();
    for (const InputRecord& r : records) {
        switch (r.kind) {
            case InputRecord::Kind::key: {
                if (is_interrupt(r.key)) throw RunEnded(RunEnded::Cause::interrupt);
                if (auto k = map_key(r.key)) {
                    for (int i = 0; i < std::max<int>(r.key.repeat, 1); ++i) queue(InputEvent::of_key(*k));
                }
                break;
            }
            // Every record goes through the tracker, kept or not, so it
            // knows which buttons are down.
            case InputRecord::Kind::mouse: queue(InputEvent::of_mouse(mouse_.take(r.mouse))); break;
            case InputRecord::Kind::resize:  // the size is read afresh after
            case InputRecord::Kind::other: break;
        }
    }
    return records.size();
}

std::optional<InputEvent> WinConDevice::next_event(Deadline deadline) {
    // It wakes at each blink phase while cells blink, and every
    // kSizeCheckMs to read the window's size, which the console does not
    // report when a window made smaller leaves the buffer as it was. Even
    // with a deadline already reached it looks once at what has arrived.
    if (check_size()) return InputEvent::of_resize();
    bool looked = false;
    while (true) {
        if (auto e = events_.take()) return e;
        const std::int64_t now = api_.now_ms();
        if (looked && deadline && now >= *deadline) return std::nullopt;
        std::int64_t wait = kSizeCheckMs;
        if (blink_.blinks()) wait = std::min<std::int64_t>(wait, BlinkPhase::next_change(now) - now);
        if (deadline) wait = std::clamp<std::int64_t>(*deadline - now, 0, wait);
        const bool input = api_.wait_input(static_cast<int>(wait));
        looked = true;
        if (input) take_input(false);
        if (check_size()) return InputEvent::of_resize();
        if (input) refit();
        if (blink_.due(api_.now_ms())) draw();
    }
}

void WinConDevice::pause(int ms) {
    if (ms <= 0) return;
    const std::int64_t deadline = api_.now_ms() + ms;
    // The events already read are the keyboard buffer now, and what comes
    // meanwhile is read as it comes: keys left in the console's queue would
    // be taken whole after the pause, 64 records a read.
    events_.trim();
    for (std::int64_t left = ms; left > 0; left = deadline - api_.now_ms()) {
        if (!api_.wait_input(static_cast<int>(left))) continue;
        // A console that said there was input and had none: sleep instead
        // of asking again at once.
        if (take_input(true) == 0) {
            api_.sleep(static_cast<int>(left));
            return;
        }
        // As when waiting for an event: input is where a console that gave
        // the buffer a size of its own is found out.
        refit();
    }
}

}  // namespace orbitry::devices::wincon
