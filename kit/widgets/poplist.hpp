// POPLIST: a framed pick list with a title row, keyboard, letter search and
// mouse, scrolling when it shows fewer rows than it has items.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console.hpp"

namespace orbitry::kit {

// title: padded while shown, "" on return. visible: lowered to count when
// larger. items: item k is items[k-1]. position: "row:column" (rewritten to
// its padded form) or a quarter code "0"-"4". shadow: passed to MAKEWIND.
// selection: in, the first highlight; out, the item taken or 0 on cancel.
// status := 0.
void POPLIST(Console& con, std::string& title, std::int16_t& visible, std::int16_t& count,
             const std::vector<std::string>& items, std::int16_t& item_fg, std::int16_t& item_bg,
             std::int16_t& title_fg, std::int16_t& title_bg, std::string& position,
             std::int16_t& shadow, std::int16_t& selection, std::int16_t& status);

}  // namespace orbitry::kit
