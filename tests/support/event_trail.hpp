// The events a device hands the program, written down as the program comes
// to know them: each key ("key k"), each press with its cell ("press 6,20"),
// and, for a run of plain motion, the cell it ended on ("pointer 5,12").
// Devices that merge motion and devices that hand on every step leave the
// same trail.
#pragma once

#include <string>
#include <vector>

#include "device.hpp"

namespace orbitry::test {

class EventTrail {
public:
    void add(const kit::InputEvent& e) {
        const auto cell = [&e] { return std::to_string(e.mouse.row) + "," + std::to_string(e.mouse.col); };
        switch (e.kind) {
            case kit::InputEvent::Kind::key: push("key " + e.key); break;
            case kit::InputEvent::Kind::resize: push("resize"); break;
            case kit::InputEvent::Kind::mouse:
                if (e.mouse.pressed != kit::MouseButton::none) {
                    push("press " + cell());
                } else if (moving_) {
                    seen.back() = "pointer " + cell();
                } else {
                    push("pointer " + cell());
                    moving_ = true;
                }
                break;
        }
    }

    std::vector<std::string> seen;

private:
    void push(std::string s) {
        seen.push_back(std::move(s));
        moving_ = false;
    }
    bool moving_ = false;
};

}  // namespace orbitry::test
