// The keyboard buffer of a device while the program pauses (for a tone to
// end, for an animation step): it holds at most kHeldKeys keys, as a PC
// keyboard buffer does, so a held key or a paste into a list leaves no more
// than that much work behind. Mouse reports take no room in it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>

#include "device.hpp"

namespace orbitry::kit {

inline constexpr std::size_t kHeldKeys = 15;

// Whether events already hold as many keys as the buffer has room for.
inline bool held_keys_full(const std::deque<InputEvent>& events) {
    return static_cast<std::size_t>(std::count_if(events.begin(), events.end(), [](const InputEvent& e) {
               return e.kind == InputEvent::Kind::key;
           })) >= kHeldKeys;
}

// Drops every key after the first kHeldKeys (those queued when a pause
// begins, such as a paste taken in one go); other events stay.
inline void keep_held_keys(std::deque<InputEvent>& events) {
    std::size_t keys = 0;
    events.erase(std::remove_if(events.begin(), events.end(),
                                [&keys](const InputEvent& e) {
                                    return e.kind == InputEvent::Kind::key && ++keys > kHeldKeys;
                                }),
                 events.end());
}

}  // namespace orbitry::kit
