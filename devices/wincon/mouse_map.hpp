// Console mouse records turned into the device's mouse reports.
#pragma once

#include <cstdint>
#include <optional>

#include "device.hpp"
#include "console_api.hpp"

namespace orbitry::devices::wincon {

using namespace kit;

// Remembers which buttons were held, so that a press is told from a drag.
class MouseTracker {
public:
    // The report for one record: the cell under the pointer (1-based) and
    // the button newly pressed, if any. The second press of a double click
    // comes as its own kind of record and is a press like the first. Wheel
    // records report only where the pointer is.
    MouseReport take(const MouseRecord& record);

private:
    std::uint32_t held_ = 0;
};

}  // namespace orbitry::devices::wincon
