// The scripted device: plays keys and mouse events, records what it is shown.
#include "scripted_device.hpp"

#include <algorithm>

#include "keys.hpp"

namespace orbitry::devices::script {

using namespace kit;

ScriptedDevice& ScriptedDevice::type(std::string_view text) {
    // Splits by byte, so a character encoded in several bytes would become several keys.
    for (char c : text) key(std::string(1, c));
    return *this;
}

ScriptedDevice& ScriptedDevice::key(std::string k) {
    // A zero first field marks the step as an event; next_event tells events from quiet spells by
    // it alone.
    script_.push_back({0, InputEvent::of_key(std::move(k))});
    return *this;
}

ScriptedDevice& ScriptedDevice::ext(int scan) { return key(keys::extended(scan)); }

ScriptedDevice& ScriptedDevice::enter() { return key(keys::character(keys::kEnter)); }

ScriptedDevice& ScriptedDevice::esc() { return key(keys::character(keys::kEsc)); }

ScriptedDevice& ScriptedDevice::line(std::string_view text) { return type(text).enter(); }

ScriptedDevice& ScriptedDevice::move(int row, int col) {
    script_.push_back({0, InputEvent::of_mouse({row, col, MouseButton::none})});
    return *this;
}

ScriptedDevice& ScriptedDevice::click(int row, int col, MouseButton button) {
    script_.push_back({0, InputEvent::of_mouse({row, col, button})});
    return *this;
}

ScriptedDevice& ScriptedDevice::idle() {
    // The non-zero length makes this step a spell, and its empty event is never delivered.
    script_.push_back({kIdleMs, {}});
    return *this;
}

ScriptedDevice& ScriptedDevice::resize() {
    script_.push_back({0, InputEvent::of_resize()});
    return *this;
}

const Screen& ScriptedDevice::last_frame() const {
    // Static, so the reference returned before any frame stays valid. One into frames_ can dangle
    // or change at the next present.
    static const Screen blank{};
    return frames_.empty() ? blank : frames_.back();
}

const Description& ScriptedDevice::last_description() const {
    static const Description none{};
    return descriptions_.empty() ? none : descriptions_.back().description;
}

void ScriptedDevice::present(const Screen& screen, const Description& description) {
    // Runs before the new description is stored, so last_description() is still the previous one.
    // The first present always stores a frame, which keeps the index frames_.size() - 1 below from
    // wrapping around.
    const bool described_only = !frames_.empty() && screen == frames_.back() &&
                                 (!description.heard.empty() || !description.said.empty() ||
                                  description != last_description());
    if (!described_only) {
        if (!keep_all_frames_ && !frames_.empty()) {
            frames_.back() = screen;
        } else {
            frames_.push_back(screen);
        }
    }
    DescriptionRecord record{description, frames_.size() - 1};
    if (!keep_all_frames_ && !descriptions_.empty()) {
        descriptions_.back() = std::move(record);
    } else {
        descriptions_.push_back(std::move(record));
    }
}

std::optional<InputEvent> ScriptedDevice::next_event(Deadline deadline) {
    ++waits_;
    while (true) {
        if (next_ >= script_.size()) throw RunEnded(RunEnded::Cause::script_used_up);
        // The step is consumed before the deadline is checked, so a spell cut short is not resumed
        // by the next wait.
        const Step& step = script_[next_++];
        if (step.quiet_ms == 0) return step.event;
        const std::int64_t end = clock_ms_ + step.quiet_ms;
        // With the clock at 100, a spell of 30 ends at 130: a deadline of 120 returns nothing and
        // leaves the clock at 120, while one of 130 lets the spell finish and the loop goes on to
        // the next step. The max keeps a deadline already past from turning the clock back.
        if (deadline && *deadline < end) {
            clock_ms_ = std::max(clock_ms_, *deadline);
            return std::nullopt;
        }
        clock_ms_ = end;
    }
}

// Recording a tone does not advance the clock, so tones with no pause or quiet spell between them
// share a start time.
void ScriptedDevice::tone(int hz, int duration_ms) { tones_.push_back({hz, duration_ms, clock_ms_}); }

void ScriptedDevice::pause(int ms) {
    // Zero and negative pauses are ignored, so the clock never runs backwards.
    if (ms > 0) clock_ms_ += ms;
}

}  // namespace orbitry::devices::script
