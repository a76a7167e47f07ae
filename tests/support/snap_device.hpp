// A scripted device that also notes, at every wait for input, the screen as
// last shown, how many tones have sounded and the pointer's visibility: the
// state the program left after handling everything before that input.
#pragma once

#include <functional>
#include <vector>

#include "console.hpp"
#include "scripted_device.hpp"

namespace orbitry::test {

struct Snapshot {
    kit::Screen screen;
    std::size_t tones;
    std::size_t frames;  // frames shown so far
    int pointer_visibility;
    int pointer_row, pointer_col;
};

class SnapDevice : public devices::script::ScriptedDevice {
public:
    explicit SnapDevice(bool mouse = false) : ScriptedDevice(mouse) {}

    // The console whose mouse state is noted with every snapshot.
    void watch(kit::Console& con) { con_ = &con; }

    std::optional<kit::InputEvent> next_event(kit::Deadline deadline) override {
        if (before_wait) before_wait(snaps.size());
        Snapshot s{last_frame(), tones().size(), frames().size(), 0, 0, 0};
        if (con_ != nullptr) {
            const kit::MouseState& m = con_->mouse();
            s.pointer_visibility = m.visibility();
            s.pointer_row = m.row();
            s.pointer_col = m.col();
        }
        snaps.push_back(s);
        return ScriptedDevice::next_event(deadline);
    }

    std::vector<Snapshot> snaps;
    // Called with the number of the coming snapshot, before it is taken:
    // a test may mark the screen there to see what a later repaint rewrites.
    std::function<void(std::size_t)> before_wait;

private:
    kit::Console* con_ = nullptr;
};

}  // namespace orbitry::test
