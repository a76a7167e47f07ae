// Mouse reports as terminals send them, turned into the device's MouseReport.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "device.hpp"

namespace orbitry::devices::terminal {

using namespace kit;

// The SGR (1006) form ESC [ < b ; x ; y M|m: params is "b;x;y" (after the
// '<'), final is 'M' for a press or motion and 'm' for a release. Left and
// right presses report their button; motion, releases, the middle button
// and the wheel report only where the pointer is. Nothing for a malformed
// report.
std::optional<MouseReport> decode_sgr_mouse(std::string_view params, char final);

// The X10 form ESC [ M b x y: the three payload bytes, each the value plus 32,
// taken raw.
MouseReport decode_x10_mouse(std::uint8_t b, std::uint8_t x, std::uint8_t y);

}  // namespace orbitry::devices::terminal
