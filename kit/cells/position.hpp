// Position texts of the pick list and the choice dialog: "row:column" or a
// screen-quarter code, read the way both of them read it.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "rect.hpp"
#include "setquad.hpp"

namespace orbitry::kit {

// The decimal number the text begins with (an optional sign, digits, an
// optional fraction); 0 when the text begins with none.
double leading_number(std::string_view text);

// The text without the blanks at either end.
std::string strip_blanks(std::string_view text);

// Whether a position text is a row and a column rather than a quarter code.
bool is_row_column(const std::string& position);

// Read a "row:column" text. empty_row is put in front when the text starts
// with its colon. A row outside 1-24 becomes 2, a column below 1 becomes 2
// and one above 80 the column that centres width columns. The text is
// rewritten in place as "0<row>:0<column>", so reading it again gives the
// same place.
Point read_row_column(std::string& position, std::string_view empty_row, int width);

// The quarter code of a position text, rounded; 0 when outside 0-4.
int read_quarter(const std::string& position);

// Where a list or dialog goes: the cell a row-and-column text names, or a
// screen quarter.
using Placement = std::variant<Point, Quarter>;

// A position text read as a placement, with the corrections of
// read_row_column and read_quarter; a row-and-column text is rewritten in
// place, a quarter code is left as it is.
Placement read_placement(std::string& position, std::string_view empty_row, int width);

}  // namespace orbitry::kit
