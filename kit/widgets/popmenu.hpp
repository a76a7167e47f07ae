// POPMENU: a pick list with one row per item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console.hpp"

namespace orbitry::kit {

// As POPLIST with visible rows = count (the typed core is pick_from_menu in
// poplist.hpp); count is not changed and the ignored word is not used.
void POPMENU(Console& con, std::string& title, std::int16_t& count,
             const std::vector<std::string>& items, std::int16_t& ignored, std::int16_t& item_fg,
             std::int16_t& item_bg, std::int16_t& title_fg, std::int16_t& title_bg,
             std::string& position, std::int16_t& shadow, std::int16_t& selection,
             std::int16_t& status);

}  // namespace orbitry::kit
