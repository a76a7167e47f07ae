// The keyboard buffer of a device while the program pauses (for a tone to
// end, for an animation step): it holds at most kHeldKeys keys and mouse
// presses, as a PC keyboard buffer does, so a held key, a paste or a flood
// of clicks into a list leaves no more than that much work behind.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

#include "device.hpp"

namespace orbitry::kit {

inline constexpr std::size_t kHeldKeys = 15;
// At most this many events wait at any time, however the program reads: a
// key held down while the program is busy cannot pile up without bound.
inline constexpr std::size_t kQueueLimit = 256;

// Whether an event takes room in the keyboard buffer: a key or a mouse
// press. Plain motion and releases take none (only the pointer's last
// place matters), nor does a resize.
inline bool takes_room(const InputEvent& e) {
    return e.kind == InputEvent::Kind::key ||
           (e.kind == InputEvent::Kind::mouse && e.mouse.pressed != MouseButton::none);
}

// The events a device has read and the program has not taken yet. While
// the program reads, every event is kept (up to kQueueLimit); while it
// pauses, the queue is the keyboard buffer. It counts the keys and presses it holds as they come
// and go, so no event costs more than a constant amount of work, however
// long a flood runs.
class InputBuffer {
public:
    // An event read while the program reads: kept, unless kQueueLimit wait.
    void push(InputEvent e) {
        if (events_.size() >= kQueueLimit) return;
        if (takes_room(e)) ++room_taken_;
        events_.push_back(std::move(e));
    }

    // An event read while the program pauses: a key or press is kept while
    // fewer than kHeldKeys are queued and dropped whole otherwise; plain
    // motion right after plain motion replaces it.
    void hold(InputEvent e) {
        if (takes_room(e)) {
            if (room_taken_ < kHeldKeys) push(std::move(e));
            return;
        }
        const auto plain_motion = [](const InputEvent& x) {
            return x.kind == InputEvent::Kind::mouse && x.mouse.pressed == MouseButton::none;
        };
        if (plain_motion(e) && !events_.empty() && plain_motion(events_.back())) {
            events_.back() = std::move(e);
            return;
        }
        push(std::move(e));
    }

    // At the start of a pause: drops every key and press after the first
    // kHeldKeys (those read in one go before it, such as a paste); other
    // events stay.
    void trim() {
        if (room_taken_ <= kHeldKeys) return;
        std::size_t kept = 0;
        events_.erase(std::remove_if(events_.begin(), events_.end(),
                                     [&kept](const InputEvent& e) { return takes_room(e) && ++kept > kHeldKeys; }),
                      events_.end());
        room_taken_ = kHeldKeys;
    }

    // The oldest event, taken out of the queue; nothing when it is empty.
    std::optional<InputEvent> take() {
        if (events_.empty()) return std::nullopt;
        InputEvent e = std::move(events_.front());
        events_.pop_front();
        if (takes_room(e)) --room_taken_;
        return e;
    }

    bool empty() const { return events_.empty(); }
    std::size_t size() const { return events_.size(); }
    // Drops everything queued.
    void clear() {
        events_.clear();
        room_taken_ = 0;
    }

private:
    std::deque<InputEvent> events_;
    std::size_t room_taken_ = 0;
};

}  // namespace orbitry::kit
