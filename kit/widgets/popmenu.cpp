// POPMENU: a pick list whose window has one row for every item, so that it
// never scrolls.
#include "popmenu.hpp"

#include "poplist.hpp"

namespace orbitry::kit {

void POPMENU(Console& con, std::string& title, std::int16_t& count,
             const std::vector<std::string>& items, std::int16_t& /*ignored*/, std::int16_t& item_fg,
             std::int16_t& item_bg, std::int16_t& title_fg, std::int16_t& title_bg,
             std::string& position, std::int16_t& shadow, std::int16_t& selection,
             std::int16_t& status) {
    status = 0;
    const Colours item_colours{static_cast<Colour>(item_fg), static_cast<Colour>(item_bg)};
    const Colours title_colours{static_cast<Colour>(title_fg), static_cast<Colour>(title_bg)};
    pick_in_place(con, title, count, count, items, item_colours, title_colours, position, shadow, selection);
}

}  // namespace orbitry::kit
