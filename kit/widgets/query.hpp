// QUERY: a framed dialog with a title, text lines and two buttons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console.hpp"

namespace orbitry::kit {

// lines[0..last_line] are shown. position: "row:column" (rewritten) or a
// quarter code. title, choice1, choice2: replaced by their padded forms.
// keys1/keys2: the hot keys of each button. scheme: 1 red, else brown.
// selection: in, 0 highlights button 1; out, 0 / 1 for the button
// confirmed, -1 on cancel.
void QUERY(Console& con, std::int16_t& last_line, const std::vector<std::string>& lines,
           std::string& position, std::string& title, std::string& choice1,
           const std::string& keys1, std::string& choice2, const std::string& keys2,
           std::int16_t& scheme, std::int16_t& selection);

}  // namespace orbitry::kit
