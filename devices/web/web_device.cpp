// The web device: the event queue, frames, the blink timer and tones.
#include "web_device.hpp"

#include <algorithm>

#include "description_json.hpp"
#include "page_keys.hpp"

namespace orbitry::devices::web {

using namespace kit;

// ---------------------------------------------------------------------------
// Events from the page
// ---------------------------------------------------------------------------

void WebDevice::push(InputEvent event) {
    if (pausing_) {
        events_.hold(std::move(event));
    } else {
        events_.push(std::move(event));
    }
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
    events_.clear();
    catch_up();
    for (;;) {
        host_.wait(-1);
        while (const std::optional<InputEvent> event = events_.take()) {
            if (takes_room(*event)) {  // a key or a click
                events_.clear();
                return;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Device
// ---------------------------------------------------------------------------

void WebDevice::present(const Screen& screen, const Description& description) {
    shown_ = screen;
    // A frame drawn later still tells what was heard and said before it.
    std::vector<Heard> heard = std::move(description_.heard);
    std::vector<std::string> said = std::move(description_.said);
    description_ = description;
    heard.insert(heard.end(), description.heard.begin(), description.heard.end());
    said.insert(said.end(), description.said.begin(), description.said.end());
    description_.heard = std::move(heard);
    description_.said = std::move(said);
    // With more events queued the program is about to change the screen
    // again: it is drawn once they are taken (a paste draws once, not a
    // frame a character).
    if (events_.empty()) {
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
    std::vector<Heard> heard = std::move(description_.heard);
    std::vector<std::string> said = std::move(description_.said);
    description_.heard.clear();
    description_.said.clear();
    if (!heard.empty() || !said.empty() || description_ != told_) {
        told_ = description_;
        Description telling = description_;
        telling.heard = std::move(heard);
        telling.said = std::move(said);
        described_ = description_json(telling);
        host_.describe(described_);
    }
}

std::optional<InputEvent> WebDevice::next_event(Deadline deadline) {
    // The page queues what arrives only while the program sleeps, so even a
    // deadline already reached sleeps once, for no time.
    bool looked = false;
    if (events_.empty()) catch_up();
    while (events_.empty()) {
        if (!deadline) {
            host_.wait(-1);
            continue;
        }
        const std::int64_t left = *deadline - now_ms();
        if (looked && left <= 0) return std::nullopt;
        host_.wait(static_cast<int>(std::max<std::int64_t>(left, 0)));
        looked = true;
    }
    return events_.take();
}

void WebDevice::tone(int hz, int duration_ms) {
    if (duration_ms <= 0) return;
    host_.play(hz, tones_.schedule(host_.audio_now(), duration_ms), duration_ms);
}

void WebDevice::pause(int ms) {
    if (ms <= 0) return;
    // Meanwhile the queue is the keyboard buffer (see held_keys.hpp).
    events_.trim();
    catch_up();
    pausing_ = true;
    host_.sleep(ms);
    pausing_ = false;
}

}  // namespace orbitry::devices::web
