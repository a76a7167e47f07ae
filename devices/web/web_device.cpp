// The web device: the event queue, frames, the blink timer and tones.
#include "web_device.hpp"

#include <algorithm>

#include "held_keys.hpp"
#include "page_keys.hpp"

namespace orbitry::kit::web {

// ---------------------------------------------------------------------------
// Events from the page
// ---------------------------------------------------------------------------

void WebDevice::push(InputEvent event) {
    if (pausing_ && event.kind == InputEvent::Kind::key && held_keys_full(queue_)) return;
    if (queue_.size() < kQueueLimit) queue_.push_back(std::move(event));
}

bool WebDevice::key_down(std::string_view key, unsigned modifiers) {
    auto k = page_key(key, modifiers);
    if (!k) return false;
    push(InputEvent::of_key(std::move(*k)));
    return true;
}

void WebDevice::mouse_moved(double x, double y, double w, double h) {
    if (auto report = mouse_.moved(x, y, w, h)) push(InputEvent::of_mouse(*report));
}

void WebDevice::mouse_pressed(int button, double x, double y, double w, double h) {
    if (auto report = mouse_.pressed(button, x, y, w, h)) push(InputEvent::of_mouse(*report));
}

void WebDevice::resized() { push(InputEvent::of_resize()); }

void WebDevice::set_cell_width(int cell_width) {
    if (cell_width == raster_.cell_width()) return;
    raster_.set_cell_width(cell_width);
    redraw();
}

void WebDevice::await_restart() {
    queue_.clear();
    catch_up();
    for (;;) {
        host_.wait(-1);
        while (!queue_.empty()) {
            const InputEvent event = std::move(queue_.front());
            queue_.pop_front();
            const bool press = event.kind == InputEvent::Kind::mouse && event.mouse.pressed != MouseButton::none;
            if (event.kind == InputEvent::Kind::key || press) {
                queue_.clear();
                return;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Device
// ---------------------------------------------------------------------------

void WebDevice::present(const Screen& screen) {
    shown_ = screen;
    // With more events queued the program is about to change the screen
    // again: it is drawn once they are taken (a paste draws once, not a
    // frame a character).
    if (queue_.empty()) {
        redraw();
    } else {
        behind_ = true;
    }
}

void WebDevice::catch_up() {
    if (behind_) redraw();
}

void WebDevice::redraw() {
    behind_ = false;
    // The canvas holds the shown phase of everything that blinks; the page
    // lays the hidden phase over it.
    const DirtyRect dirty = raster_.draw(shown_, true, true);
    if (!dirty.empty()) host_.show(raster_.pixels().data(), raster_.width(), dirty);
    BlinkMarks marks = blink_marks(shown_);
    if (marks != marks_) {
        marks_ = std::move(marks);
        host_.blinks(marks_);
    }
}

std::optional<InputEvent> WebDevice::next_event(Deadline deadline) {
    // The page queues what arrives only while the program sleeps, so even a
    // deadline already reached sleeps once, for no time.
    bool looked = false;
    if (queue_.empty()) catch_up();
    while (queue_.empty()) {
        if (!deadline) {
            host_.wait(-1);
            continue;
        }
        const std::int64_t left = *deadline - now_ms();
        if (looked && left <= 0) return std::nullopt;
        host_.wait(static_cast<int>(std::max<std::int64_t>(left, 0)));
        looked = true;
    }
    InputEvent event = std::move(queue_.front());
    queue_.pop_front();
    return event;
}

void WebDevice::tone(int hz, int duration_ms) {
    if (duration_ms <= 0) return;
    host_.play(hz, tones_.schedule(host_.audio_now(), duration_ms), duration_ms);
}

void WebDevice::pause(int ms) {
    if (ms <= 0) return;
    // Meanwhile the queue is the keyboard buffer (see held_keys.hpp).
    keep_held_keys(queue_);
    catch_up();
    pausing_ = true;
    host_.sleep(ms);
    pausing_ = false;
}

}  // namespace orbitry::kit::web
