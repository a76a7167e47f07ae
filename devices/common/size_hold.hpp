// Holding the program while the window is too small for the 80 x 25
// screen, for every device whose window can be: the notice for the size it
// has, then nothing until the size changes, and again until it fits.
#pragma once

#include "size_notice.hpp"

namespace orbitry::devices::common {

using namespace kit;

// size() reads the window's size (any type with width and height);
// show_notice(s) shows the notice in a window of size s; await_change(s)
// returns once the window may have a size other than s, dropping the keys
// typed meanwhile (whatever ends the program still ends it). Returns the
// size that fits.
template <typename ReadSize, typename ShowNotice, typename AwaitChange>
auto hold_while_too_small(ReadSize size, ShowNotice show_notice, AwaitChange await_change) {
    auto now = size();
    while (!size_fits(now.width, now.height)) {
        show_notice(now);
        await_change(now);
        now = size();
    }
    return now;
}

}  // namespace orbitry::devices::common
