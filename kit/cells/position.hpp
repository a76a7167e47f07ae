// Position texts of the pick list and the choice dialog: "row:column" or a
// screen-quarter code, read the way both of them read it.
#pragma once

#include <string>
#include <string_view>

namespace orbitry::kit {

// The decimal number the text begins with (an optional sign, digits, an
// optional fraction); 0 when the text begins with none.
double leading_number(std::string_view text);

// The text without the blanks at either end.
std::string strip_blanks(std::string_view text);

// Whether a position text is a row and a column rather than a quarter code.
bool is_row_column(const std::string& position);

struct RowColumn {
    int row;
    int col;
};

// Read a "row:column" text. empty_row is put in front when the text starts
// with its colon. A row outside 1-24 becomes 2, a column below 1 becomes 2
// and one above 80 the column that centres width columns. The text is
// rewritten in place as "0<row>:0<column>", so reading it again gives the
// same place.
RowColumn read_row_column(std::string& position, std::string_view empty_row, int width);

// The quarter code of a position text, rounded; 0 when outside 0-4.
int read_quarter(const std::string& position);

}  // namespace orbitry::kit
