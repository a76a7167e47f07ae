// The Windows console device's drawing, waiting and input.
#include "wincon_device.hpp"

#include <algorithm>

#include "blink.hpp"
#include "held_keys.hpp"
#include "size_hold.hpp"
#include "size_notice.hpp"
#include "cells.hpp"
#include "keymap.hpp"

namespace orbitry::kit::wincon {

namespace {
// Wait without a limit (only input or a resize ends it).
constexpr int kForever = -1;
}  // namespace

void WinConDevice::draw() {
    if (!have_last_ || !size_fits(size_.width, size_.height)) return;
    const bool on = blink_.draw_at(api_.now_ms());
    const WindowSize buffer = buffer_size();
    api_.write_cells(frame_cells(last_, buffer.width, buffer.height, on), buffer.width, buffer.height);
    api_.set_cursor(last_.cursor_col - 1, last_.cursor_row - 1, last_.cursor_visible);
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
    size_ = kit::hold_while_too_small(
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
                    if (r.kind == InputRecord::Kind::key && is_interrupt(r.key)) throw Interrupted();
                }
            }
        });
}

void WinConDevice::present(const Screen& screen) {
    last_ = screen;
    have_last_ = true;
    blink_.showing(screen);
    if (!check_size()) {
        api_.fit_buffer(buffer_size());
        draw();
    }
}

void WinConDevice::refit() {
    // A console may give the buffer a size of its own (its configured
    // scroll-back) after the program fitted it, and say nothing.
    if (api_.fit_buffer(buffer_size())) draw();
}

void WinConDevice::take_input() {
    for (const InputRecord& r : api_.read_input()) {
        switch (r.kind) {
            case InputRecord::Kind::key: {
                if (is_interrupt(r.key)) throw Interrupted();
                if (auto k = map_key(r.key)) {
                    for (int i = 0; i < std::max<int>(r.key.repeat, 1); ++i) events_.push_back(InputEvent::of_key(*k));
                }
                break;
            }
            case InputRecord::Kind::mouse: events_.push_back(InputEvent::of_mouse(mouse_.take(r.mouse))); break;
            case InputRecord::Kind::resize:  // the size is read afresh after
            case InputRecord::Kind::other: break;
        }
    }
}

std::optional<InputEvent> WinConDevice::next_event(Deadline deadline) {
    // It wakes at each blink phase while cells blink, and every
    // kSizeCheckMs to read the window's size, which the console does not
    // report when a window made smaller leaves the buffer as it was. Even
    // with a deadline already reached it looks once at what has arrived.
    if (check_size()) return InputEvent::of_resize();
    bool looked = false;
    while (true) {
        if (!events_.empty()) {
            InputEvent e = std::move(events_.front());
            events_.pop_front();
            return e;
        }
        const std::int64_t now = api_.now_ms();
        if (looked && deadline && now >= *deadline) return std::nullopt;
        std::int64_t wait = kSizeCheckMs;
        if (blink_.blinks()) wait = std::min<std::int64_t>(wait, BlinkPhase::next_change(now) - now);
        if (deadline) wait = std::clamp<std::int64_t>(*deadline - now, 0, wait);
        const bool input = api_.wait_input(static_cast<int>(wait));
        looked = true;
        if (input) take_input();
        if (check_size()) return InputEvent::of_resize();
        if (input) refit();
        if (blink_.due(api_.now_ms())) draw();
    }
}

void WinConDevice::pause(int ms) {
    if (ms <= 0) return;
    // The keys already read are the keyboard buffer now (kit/held_keys.hpp):
    // a paste or a held key's repeats beyond it are dropped.
    keep_held_keys(events_);
    api_.sleep(ms);
}

}  // namespace orbitry::kit::wincon
