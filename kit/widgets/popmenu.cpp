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
    // Copies, so that the list may lower its row count without touching the caller's.
    std::int16_t rows = count;
    std::int16_t items_count = count;
    POPLIST(con, title, rows, items_count, items, item_fg, item_bg, title_fg, title_bg, position,
            shadow, selection, status);
}

}  // namespace orbitry::kit
