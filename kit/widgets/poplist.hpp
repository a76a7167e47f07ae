// POPLIST: a framed pick list with a title row, keyboard, letter search and
// mouse, scrolling when it shows fewer rows than it has items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "attribute.hpp"
#include "console.hpp"
#include "position.hpp"
#include "texts.hpp"

namespace orbitry::kit {

// What a pick list shows and where: the title row, the items (item k is the
// list's text k), the place (a row and a column: the frame's top border on
// that row, the item texts from that column; or a screen quarter), the
// colours of the items and frame (the bar shows them reversed) and of the
// title row, and whether the window casts a shadow.
struct PickList {
    std::string_view title;
    TextList items;
    Placement where;
    Colours item_colours{Colour::black, Colour::light_grey};
    Colours title_colours{Colour::bright_white, Colour::blue};
    bool shadow = false;
};

// What the user took: the item (1 to the item count), or 0 after a cancel;
// and false in shadow_fits when the shadow asked for did not fit.
struct Picked {
    int item = 0;
    bool shadow_fits = true;
};

// The list's width: the longest of its title and its items' shown texts.
int list_width(std::string_view title, const TextList& items);

// Show list with rows item rows at a time (1 to the item count; more are
// taken as the count) and the highlight first on item first (outside 1 to
// the count: item 1), and run it until Enter takes the highlighted item or
// Esc cancels. A list of no items is cancelled at once, drawing nothing.
// The window stays on the screen.
Picked pick(Console& con, const PickList& list, int rows, int first);

// The list with one row per item, so that it never scrolls: the item taken,
// or 0 after a cancel.
int pick_from_menu(Console& con, const PickList& list, int first);

// The procedure over pick. title: padded while shown, "" on return. visible:
// lowered to count when larger. items: item k is items[k-1]. position:
// "row:column" (rewritten to its padded form) or a quarter code "0"-"4".
// shadow: cleared when it does not fit. selection: in, the first highlight;
// out, the item taken or 0 on cancel. status := 0.
void POPLIST(Console& con, std::string& title, std::int16_t& visible, std::int16_t& count,
             const std::vector<std::string>& items, std::int16_t& item_fg, std::int16_t& item_bg,
             std::int16_t& title_fg, std::int16_t& title_bg, std::string& position,
             std::int16_t& shadow, std::int16_t& selection, std::int16_t& status);

// What POPLIST and POPMENU do to their callers' variables around one list of
// rows item rows: position read and rewritten, shadow cleared when it does
// not fit, the item taken stored in selection, the title emptied.
void pick_in_place(Console& con, std::string& title, int rows, int count,
                   const std::vector<std::string>& items, Colours item_colours,
                   Colours title_colours, std::string& position, std::int16_t& shadow,
                   std::int16_t& selection);

}  // namespace orbitry::kit
