// The description of the screen: how windows stack and where the focus is.
#include "description.hpp"

#include <algorithm>

namespace orbitry::kit {

namespace {

// Shared edges count as covered, so a window reopened on the same frame replaces the old one.
bool covers(const Rect& outer, const Rect& inner) {
    return outer.top <= inner.top && outer.left <= inner.left && inner.bottom <= outer.bottom &&
           inner.right <= outer.right;
}

}  // namespace

void Description::open_window(WindowInfo window) {
    // Must run before the push: the new window covers itself and would be erased too.
    std::erase_if(windows, [&window](const WindowInfo& w) { return covers(window.frame, w.frame); });
    windows.push_back(std::move(window));
    focus = Focus{};
}

// Leaves heard and said alone, so events not yet handed over survive.
void Description::clear() {
    windows.clear();
    focus = Focus{};
    status.clear();
}

std::optional<Point> focus_cell(const Description& description) {
    const Focus& f = description.focus;
    // After open_window or clear the kind is none, so this returns nothing.
    if (f.kind != Focus::Kind::item && f.kind != Focus::Kind::answer) return std::nullopt;
    return Point{f.place.top, f.place.left};
}

}  // namespace orbitry::kit
