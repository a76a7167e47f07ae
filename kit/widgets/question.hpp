// QUESTION: the yes/no question box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console.hpp"

namespace orbitry::kit {

// Ask lines[0..last_line] with "No" and "Yes". answer: in, 0 highlights
// "No"; out, 1 Yes, 0 No, -1 cancelled.
void QUESTION(Console& con, std::int16_t& last_line, const std::vector<std::string>& lines,
              std::string& position, std::int16_t& answer);

}  // namespace orbitry::kit
